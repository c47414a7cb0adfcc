/*
 * Offers three plans as cards, of which one is chosen at a time. A tap on a card goes to choose,
 * which moves the mark, puts the price on OK and remembers the plan in m_plan; OK goes to buy,
 * which pays for m_plan and closes the dialog. The constructor has to add all the cards before its
 * first choose, which uses their marks.
 */
#include "ui/popup/PopUpBuyAllRound.h"

#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/widget/Wares.h"

namespace brix {
namespace {

struct Plan {
    const char* name;
    Text label;
    int days;
    int cash;
};

// The order counts: the index places the card, picks its mark and, plus one, ends the sales id.
const std::array plans{Plan{"day", {"1 day", "1天"}, 1, 30}, Plan{"week", {"1 week", "7天"}, 7, 140},
                       Plan{"month", {"1 month", "30天"}, 30, 450}};

} // namespace

PopUpBuyAllRound::PopUpBuyAllRound(Services& services)
    : Dialog(services, {.width = 620, .height = 440, .closeDelay = 0.1})
    , m_notice(add<Label>("notice", Text{"The one-day trial is sold only once.", "1天体验每人只能购买一次。"},
                          TextStyle{.size = 16, .color = palette::warning})
                   .at(0, 104))
    , m_btnOk(add<Button>("btnOk", Text()).at(110, 162))
{
    add<Emblem>({}, EmblemKind::Privilege, 130).at(-210, -134);
    add<Label>("title", Text{"All-round", "全能器"},
               TextStyle{.size = 32, .bold = true, .color = palette::brass, .align = Align::Left})
        .at(-126, -166);
    add<Label>({},
               Text{"Every shot gets the full aiming guide, wherever aids are allowed.",
                    "可用道具时，每一杆都显示完整的辅助线。"},
               TextStyle{.align = Align::Left, .width = 396, .height = 52})
        .at(-126, -114);
    for (std::size_t plan = 0; plan < plans.size(); ++plan)
        addPlan(plan);
    taps().on(add<Button>("btnCancel", Text{"Cancel", "取消"}, ButtonStyle{Tone::Dark}).at(-110, 162),
              [this] { close(); });
    taps().on(m_btnOk, [this] { buy(); });
    // Starts with the month plan. This call also hides the notice and gives OK its first price, as
    // the button is made with an empty text.
    choose(plans.size() - 1);
}

void PopUpBuyAllRound::onRelease(const PointerEvent& event)
{
    // OK opens over a corner of the shop's "Try", where a double tap would buy a month.
    if (!isTweening())
        Dialog::onRelease(event);
}

void PopUpBuyAllRound::addPlan(std::size_t plan)
{
    const QRectF area = centredBox(172, 124);
    // The cast comes before the subtraction, since 0 - 1 in std::size_t would wrap round. The
    // cards land at x -188, 0 and 188, which leaves 16 between cards 172 wide.
    Control& card = add<Control>(plans[plan].name, area).at(188 * (static_cast<double>(plan) - 1), 16);
    Clip& face = card.face();
    face.add<Panel>({}, area, PanelLook::Well, 16);
    face.add<Label>({}, plans[plan].label, TextStyle{.size = 26, .bold = true}).at(0, -20);
    face.add<Icon>({}, Token::Cash, 30).at(-24, 26);
    face.add<Label>({}, Text::number(plans[plan].cash), TextStyle{.size = 20, .align = Align::Left})
        .at(-2, 26);
    // The mark is kept so that choose can show it on one card and hide it on the others.
    m_marks[plan] = &face.add<Picture>("chosen", area,
                                       [area](QPainter& painter) {
                                           fillRounded(painter, area, 16, faded(palette::brass, 0.1));
                                           strokeRounded(painter, area, 16, palette::brass, 3);
                                       })
                         .part;
    taps().on(
        card, [this, plan] { choose(plan); }, TapSound::None);
}

void PopUpBuyAllRound::choose(std::size_t plan)
{
    // A day plan that was bought before cannot be chosen: the tap only shows the notice, and the
    // earlier choice, its mark and its price stay. Choosing another plan hides the notice again.
    // buy has no such test and relies on this one.
    const bool soldOut = plans[plan].days == 1 && services().profile.datas.boughtSM1();
    m_notice.setVisible(soldOut);
    if (soldOut)
        return;
    m_plan = plan;
    for (std::size_t index = 0; index < plans.size(); ++index)
        m_marks[index]->setVisible(index == plan);
    showPrice(m_btnOk, Currency::Cash, Text::number(plans[plan].cash));
}

void PopUpBuyAllRound::buy()
{
    GlobalDatas& datas = services().profile.datas;
    // A balance equal to the price is enough: 30 cash buys the day and leaves 0. With less,
    // nothing is paid or recorded and the dialog just closes.
    if (const Plan& plan = plans[m_plan]; plan.cash <= datas.cash()) {
        // The payment and the privilege belong to one grouped change, so neither is made without
        // the other.
        datas.changeTogether([&datas, &plan] {
            datas.addCash(-plan.cash);
            datas.buySuperme(plan.days);
        });
        // The day is recorded as "superme1", the month as "superme3".
        services().online.backEnd.recordSales("superme" + QString::number(m_plan + 1));
    }
    close();
}

} // namespace brix
