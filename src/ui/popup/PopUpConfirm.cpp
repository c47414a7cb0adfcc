/*
 * Runs every question through one dialog, Box. alert and askToSpend put a message into m_waiting,
 * and showWaiting hands it to the open Box, or opens one, unless the Box is just closing. When a
 * button is tapped the Box closes, clears m_box, runs the button's action and calls showWaiting
 * again for a message that came meanwhile. The purchases go through offer, which adds the payment
 * and the sales record to the question.
 */
#include "ui/popup/PopUpConfirm.h"

#include "art/Button.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/popup/EffCueUpgrade.h"
#include "ui/widget/Dialog.h"
#include "ui/widget/TextClips.h"

namespace brix {
namespace {

// The questions in confirmBuyItem spell out 20, 10 and the price of 40, so these constants and
// itemPrice have to change together with those texts.
constexpr int sightsPerPack = 20;
constexpr int solversPerPack = 10;

Text buyingQuestion(const Text& name, Currency currency, int price)
{
    const Text amount =
        Text::number(price) + (currency == Currency::Coin ? Text{" coins", "金币"} : Text{" cash", "现金"});
    return {"Confirm to buy " + name.en + " for " + amount.en + "？",
            "花费" + amount.zh + "购买" + name.zh + "？"};
}

// Ties a caller's callback to `context` and wraps it, so that the purchases can call the result
// without testing whether one was given. The callback is copied, as the question is answered long
// after the caller's reference may have ended.
Callback guarded(const QObject* context, const Callback& callback)
{
    return whileAlive(context, [callback] { runIfSet(callback); });
}

} // namespace

class PopUpConfirm::Box final : public Dialog {
public:
    Box(Services& services, PopUpConfirm& owner)
        : Dialog(services, {.width = 540, .height = 280, .closeDelay = 0.1})
    {
        setObjectName("PopUpConfirm");
        const auto choose = [this, &owner](const Callback& action) {
            // m_box is cleared before the action runs, so an action that raises another message
            // opens a new Box and does not write into this one. showWaiting comes last, to show a
            // message that arrived during the closing and was not replaced by the action.
            close([&owner, action] {
                owner.m_box = nullptr;
                runIfSet(action);
                owner.showWaiting();
            });
        };
        taps().on(m_btnOk, [this, choose] { choose(m_message.onOk); });
        taps().on(m_btnCancel, [this, choose] { choose(m_message.onCancel); });
    }

    void setMessage(Message message)
    {
        m_message = std::move(message);
        m_msg.setText(m_message.text);
        // Without a cancel action OK stands alone at x 0; with one the two buttons stand at -110
        // and 110.
        m_btnCancel.setVisible(m_message.onCancel != nullptr);
        m_btnOk.setX(m_message.onCancel ? 110 : 0);
    }

private:
    void onRelease(const PointerEvent& event) override
    {
        // OK may open right under the pointer, where the second half of a double tap would pay unread.
        if (!m_message.spends || !isTweening())
            Dialog::onRelease(event);
    }

    Message m_message;
    BmpText& m_msg = add<BmpText>("msg", TextStyle{.size = 24, .width = 460, .height = 140}).at(0, -42);
    Button& m_btnCancel =
        add<Button>("btnCancel", Text{"Cancel", "取消"}, ButtonStyle{Tone::Dark}).at(-110, 80);
    Button& m_btnOk = add<Button>("btnOk", Text{"OK", "确定"}).at(0, 80);
};

PopUpConfirm::PopUpConfirm(Services& services)
    : m_services(services)
{}

void PopUpConfirm::alert(const Text& message, Callback onOk, Callback onCancel)
{
    // There is room for one waiting message: a later one replaces it, and the actions of the
    // replaced one do not run.
    m_waiting = {message, std::move(onOk), std::move(onCancel)};
    showWaiting();
}

void PopUpConfirm::showWaiting()
{
    // While the Box is closing the message stays in m_waiting, and the Box itself calls here again
    // when it has closed.
    if (!m_waiting || (m_box && m_box->isClosing()))
        return;
    if (!m_box)
        m_box = &m_services.open<Box>(*this);
    // Emptying m_waiting while taking the message keeps the next call from showing it a second
    // time.
    m_box->setMessage(*std::exchange(m_waiting, std::nullopt));
}

void PopUpConfirm::ask(const Text& question, Callback onOk)
{
    // The empty function is not the same as no callback: it makes the Cancel button show, which
    // then just closes the dialog.
    alert(question, std::move(onOk), [] {});
}

void PopUpConfirm::askToSpend(const Text& question, Callback onOk)
{
    m_waiting = {.text = question, .onOk = std::move(onOk), .onCancel = [] {}, .spends = true};
    showWaiting();
}

// Asks, and on OK takes the price and calls `grant`. The balance is tested only then, because it
// can change while the question is open: with 39 cash and a price of 40 nothing is taken, granted
// or recorded.
void PopUpConfirm::offer(const Text& question, Currency currency, int price, const QString& saleId,
                         Callback grant)
{
    askToSpend(question, [=, this, grant = std::move(grant)] {
        GlobalDatas& datas = m_services.profile.datas;
        if (datas.balance(currency) < price)
            return;
        // `grant` runs inside the grouped change, so the price and the goods go together.
        datas.changeTogether([&] {
            datas.addMoney(currency, -price);
            grant();
        });
        m_services.online.backEnd.recordSales(saleId);
    });
}

void PopUpConfirm::confirmBuyItem(ShopItem item)
{
    GlobalDatas& datas = m_services.profile.datas;
    if (item == ShopItem::Aim) {
        offer({"Confirm to buy 20 telescopic sights？", "花费40现金购买20个瞄准器？"}, Currency::Cash,
              itemPrice, "aim", [&datas] { datas.addAim(sightsPerPack); });
    } else {
        offer({"Confirm to buy 10 snooker solutions？", "花费40现金购买10个解球器？"}, Currency::Cash,
              itemPrice, "unsnooker", [&datas] { datas.addUnSnooker(solversPerPack); });
    }
}

// `onBought` is called from within the grant, so it runs inside the grouped change, after the cue
// is added and before the sale is recorded.
void PopUpConfirm::confirmBuyCue(int cueId, const QObject* context, const Callback& onBought)
{
    const CueRow& cue = ShopConfig::getCueDefine(cueId);
    offer(buyingQuestion(cue.name, cue.price_type, cue.price), cue.price_type, cue.price,
          "cue:" + cue.name.en,
          [&datas = m_services.profile.datas, cueId, then = guarded(context, onBought)] {
              datas.setCc(cueId);
              datas.addCue(cueId);
              then();
          });
}

void PopUpConfirm::confirmBuyTable(int themeId, TableFamily family, const QObject* context,
                                   const Callback& onBought)
{
    const ThemeRow* theme = ShopConfig::getThemeDefine(family, themeId);
    // A theme without a row brings up no question, and `onBought` is not called.
    if (!theme)
        return;
    offer(buyingQuestion(theme->name, Currency::Cash, theme->price), Currency::Cash, theme->price,
          "table:" + theme->name.en,
          [&datas = m_services.profile.datas, themeId, family, then = guarded(context, onBought)] {
              datas.setCt(family, themeId);
              datas.addTable(themeId, family);
              then();
          });
}

void PopUpConfirm::confirmUpgradeCue(int cueId, CueTrait trait, const QObject* context,
                                     const Callback& onDismissed)
{
    GlobalDatas& datas = m_services.profile.datas;
    // Worked out once and captured, so the player pays the amount that the question named.
    const int cost = datas.cueUpgradeCost(cueId, trait);
    const bool power = trait == CueTrait::Power;
    const Text question = Text{power ? "Upgrade cue power for " : "Upgrade cue guide line for ", "花费"} +
                          Text::number(cost) +
                          Text{" coin?", power ? "金币升级击球力度?" : "金币升级瞄准线?"};
    // Goes round offer, so there is no balance test and no sales record here. `then` is not called
    // on payment but handed to EffCueUpgrade.
    askToSpend(question, [=, this, &datas, then = guarded(context, onDismissed)] {
        datas.changeTogether([&] {
            datas.addCoin(-cost);
            datas.upgradeCue(cueId, trait);
        });
        m_services.open<EffCueUpgrade>(cueId, then);
    });
}

void PopUpConfirm::confirmRemoveBuddy(const QString& playerId)
{
    ask({"Confirm remove friend?", "确定移除好友?"},
        [this, playerId] { m_services.online.buddies.removeBuddy(playerId); });
}

void PopUpConfirm::confirmQuitGame(const QObject* context, const Callback& onQuit)
{
    ask({"Are you sure to quit game?", "确定退出游戏?"}, guarded(context, onQuit));
}

void PopUpConfirm::confirmQuitGame2(const QObject* context, const Callback& onQuit)
{
    ask({"Are you sure to quit game losing your cois?", "退出游戏将不会返还金币，确定?"},
        guarded(context, onQuit));
}

} // namespace brix
