/*
 * Shows one gift and pays it out when the player taps Claim. contentsOf is the one source of
 * amounts, read by addContents for the tiles and again by claim for the payment, so what is shown
 * is what is paid. The trial cue goes another way: lendTrialCue picks and lends it while the
 * dialog is being built, and claiming it pays nothing but leads to PopUpMyCues.
 */
#include "ui/popup/PopUpGiftBox.h"

#include "art/Cues.h"
#include "art/Emblems.h"
#include "art/Panel.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/popup/PopUpMyCues.h"
#include "ui/widget/Wares.h"

namespace brix {
namespace {

constexpr double contentsY = 76;

// A field left at 0 gets no tile, and claim adds 0 for it.
struct Contents {
    Text title;
    int aim = 0;
    int unsnooker = 0;
    int cash = 0;
    int coin = 0;
};

Contents contentsOf(Gift gift)
{
    switch (gift) {
    case Gift::Newbie:
        return {.title = {"Welcome gift", "新手礼包"}, .aim = 5, .unsnooker = 2, .cash = 3, .coin = 3000};
    case Gift::Daily: return {.title = {"Daily gift", "每日补助"}, .coin = 500};
    case Gift::Secret: return {.title = {"Secret gift", "神秘礼包"}, .aim = 2, .unsnooker = 2, .coin = 3000};
    case Gift::Video: return {.title = {"Thanks for watching", "感谢观看"}, .coin = 500};
    // Has only a title, given after the switch; all its amounts stay 0.
    case Gift::Trial: break;
    }
    return {.title = {"A cue for three days", "球杆试用三天"}};
}

} // namespace

// Names the gift that stands for a bonus. No bonus leads to Gift::Daily, and Video is answered by
// the return after the switch.
Gift giftOf(Bonus bonus)
{
    switch (bonus) {
    case Bonus::Newbie: return Gift::Newbie;
    case Bonus::Trial: return Gift::Trial;
    case Bonus::Secret: return Gift::Secret;
    case Bonus::Video: break;
    }
    return Gift::Video;
}

PopUpGiftBox::PopUpGiftBox(Services& services, Gift gift, Callback onEnd)
    : Dialog(services, {.width = 620,
                        .height = 500,
                        .openEase = Ease::BounceOut,
                        .openDelay = 0.01,
                        .closeEase = Ease::BounceOut,
                        .closeDelay = 0.01})
    , m_gift(gift)
    , m_onEnd(std::move(onEnd))
{
    add<Emblem>({}, EmblemKind::Rays, 260).at(0, -88);
    add<Emblem>({}, EmblemKind::OpenGift, 150).at(0, -88);
    add<Label>("title", contentsOf(gift).title,
               TextStyle{.size = 32, .bold = true, .color = palette::brass, .shadow = true})
        .at(0, -206);
    if (gift == Gift::Daily) {
        // The gift on show is counted only in claim, so 1 is added here: after one counted gift
        // the label reads 2 of the day's maximum.
        const QString count =
            QString("%1/%2").arg(services.profile.datas.daily() + 1).arg(GlobalDatas::maxDailyGifts);
        add<Label>("count", count, TextStyle{.size = 22, .bold = true, .color = palette::quiet})
            .at(254, -206);
    }
    // Both branches rely on m_gift or the services being set up already, so they belong in the
    // body, after the initialisers.
    if (gift == Gift::Trial)
        lendTrialCue();
    else
        addContents();
    taps().on(add<Button>("btnClaim", Text{"Claim", "领取"}, ButtonStyle{.width = 220}).at(0, 196),
              [this] { claim(); });
    services.sound.playEffectSound();
}

void PopUpGiftBox::addContents()
{
    const Contents contents = contentsOf(m_gift);
    std::vector<std::pair<EmblemKind, int>> things = {{EmblemKind::Coins, contents.coin},
                                                      {EmblemKind::Cash, contents.cash},
                                                      {EmblemKind::Sight, contents.aim},
                                                      {EmblemKind::Solver, contents.unsnooker}};
    // Removed before the layout, so that the tiles that remain are centred without gaps.
    std::erase_if(things, [](const auto& thing) { return thing.second == 0; });
    constexpr double pitch = 138;
    // Centres the row: four tiles start at -207 and go on at -69, 69 and 207, three start at -138,
    // and a single one stands at 0. The list must not be empty, as size() - 1 would wrap round;
    // each gift that comes here has coins.
    double x = -pitch * static_cast<double>(things.size() - 1) / 2;
    for (const auto& [emblem, amount] : things) {
        // exchange gives this tile the present x and moves x on by one pitch for the next.
        Clip& tile = add<Clip>({}).at(std::exchange(x, x + pitch), contentsY);
        tile.add<Panel>({}, centredBox(126, 136), PanelLook::Well, 16);
        tile.add<Emblem>({}, emblem, 80).at(0, -18);
        tile.add<Label>({}, "× " + QString::number(amount), TextStyle{.size = 22, .bold = true}).at(0, 44);
    }
}

void PopUpGiftBox::lendTrialCue()
{
    const CueRow& cue = ShopConfig::randomTrialCue(services().platform.random);
    Clip& tile = add<Clip>({}).at(0, contentsY);
    tile.add<Panel>({}, centredBox(548, 136), PanelLook::Row, 16);
    tile.add<Label>("n", cue.name, TextStyle{.size = 24, .bold = true, .align = Align::Left, .width = 300})
        .at(-250, -28);
    tile.add<CueLevelBar>("powerLvl", CueTrait::Power, cue, cue.plvl).at(140, -40);
    tile.add<CueLevelBar>("aimLvl", CueTrait::Aim, cue, cue.alvl).at(140, -16);
    tile.add<CuePicture>("c", cue.id, 500).at(0, 30);
    // Lent as soon as the dialog is built, not on the tap on Claim, and it is the very cue that
    // the tile shows.
    services().profile.datas.addTrialCue(cue.id);
}

void PopUpGiftBox::claim()
{
    GlobalDatas& datas = services().profile.datas;
    const Contents contents = contentsOf(m_gift);
    // Counted and paid in one save: a gift is never counted without being paid.
    datas.changeTogether([&] {
        // Only the daily gift has a count. For a trial the four additions below are all of 0.
        if (m_gift == Gift::Daily)
            datas.countDailyGift();
        datas.addAim(contents.aim);
        datas.addUnSnooker(contents.unsnooker);
        datas.addCash(contents.cash);
        datas.addCoin(contents.coin);
    });
    // Submitted after the grouped change, so that the data already holds the gift. The close that
    // follows runs m_onEnd, except for a trial, which opens the player's cues instead.
    datas.submitData();
    // A closing dialog takes no more taps, so the gift is paid once.
    close(m_gift == Gift::Trial ? [this] { services().open<PopUpMyCues>(); } : m_onEnd);
}

} // namespace brix
