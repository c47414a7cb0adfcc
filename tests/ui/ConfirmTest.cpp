/*
 * Checks the confirmation dialog that messages, purchases and cue upgrades share, by asking
 * through PopUpConfirm and answering with taps. Balances and possessions are read back from the
 * game's record, and reported sales from the requests the platform has seen. A tap without a
 * settle after it leaves the dialog still closing, and several tests use that moment to try a
 * second tap or a new message.
 */
#include "driver/Game.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// Lists the items of the sales reported so far, in the order of the requests. Decoding fully
// matters for a name such as Skelton&Gun, whose ampersand has to be escaped within a query.
QStringList salesOf(Game& game)
{
    QStringList items;
    for (const HttpRequest& request : game.platform().network().requestsFor("/recordsales.php"))
        items << QUrlQuery(QUrl(request.url)).queryItemValue("iid", QUrl::FullyDecoded);
    return items;
}

TEST(Confirm, OnlyTheLatestMessageActsAndOnlyOnceItHasGone)
{
    Game game;
    PopUpConfirm& confirm = game.services().confirm;
    std::string ran;
    confirm.alert("First", [&] { ran += "first"; });
    // A message with a single callback offers no way to cancel.
    EXPECT_FALSE(game.settle().has("btnCancel"));

    // The second message takes over the dialog at once and drops the first one's callback. Its
    // cancel callback looks for the dialog, to prove that it runs after the dialog has gone.
    confirm.alert(
        "Second", [&] { ran += "ok"; }, [&] { ran += game.has("PopUpConfirm") ? "too early" : "cancel"; });
    EXPECT_EQ(game.text("PopUpConfirm.msg"), "Second");
    // The dialog is already closing when OK is tapped, so that tap must count for nothing.
    game.tap("btnCancel").tap("btnOk").settle();
    EXPECT_EQ(ran, "cancel");
    EXPECT_FALSE(game.has("PopUpConfirm"));
}

TEST(Confirm, AMessageThatComesWhileItClosesGetsAFreshDialog)
{
    Game game;
    PopUpConfirm& confirm = game.services().confirm;
    std::string ran;
    confirm.alert("First", [&] { ran += "first "; });
    // Without a settle after the tap, the second message arrives while the first dialog is still
    // on its way out. The first callback has to run all the same.
    game.settle().tap("btnOk");
    confirm.alert("Second", [&] { ran += "second"; });
    EXPECT_EQ(game.settle().text("PopUpConfirm.msg"), "Second");
    game.tap("btnOk").settle();
    EXPECT_EQ(ran, "first second");
}

TEST(Confirm, AnExactBalanceBuysOnceAndOneShortBuysNothing)
{
    constexpr int atom = 40;
    constexpr int bahrain = 70;
    const struct {
        // The question is the text after the common opening words, sale is the item name expected
        // in the report, and isGranted must hold after the purchase but not before it.
        const char* question;
        Currency currency;
        int price;
        const char* sale;
        std::function<void(PopUpConfirm&)> ask;
        std::function<bool(GlobalDatas&)> isGranted;
    } cases[] = {
        {"20 telescopic sights？", Currency::Cash, 40, "aim",
         [](PopUpConfirm& confirm) { confirm.confirmBuyItem(ShopItem::Aim); },
         [](GlobalDatas& datas) { return datas.aim() == 20; }},
        {"10 snooker solutions？", Currency::Cash, 40, "unsnooker",
         [](PopUpConfirm& confirm) { confirm.confirmBuyItem(ShopItem::Unsnooker); },
         [](GlobalDatas& datas) { return datas.unsnooker() == 10; }},
        {"Atom for 60 cash？", Currency::Cash, 60, "cue:Atom",
         [](PopUpConfirm& confirm) { confirm.confirmBuyCue(atom, &confirm, {}); },
         [](GlobalDatas& datas) { return datas.cc() == atom && datas.validCue(atom); }},
        {"Bahrain for 20000 coins？", Currency::Coin, 20000, "cue:Bahrain",
         [](PopUpConfirm& confirm) { confirm.confirmBuyCue(bahrain, &confirm, {}); },
         [](GlobalDatas& datas) { return datas.cc() == bahrain && datas.validCue(bahrain); }},
        {"Skelton&Gun for 60 cash？", Currency::Cash, 60, "table:Skelton&Gun",
         [](PopUpConfirm& confirm) { confirm.confirmBuyTable(5, TableFamily::Pool, &confirm, {}); },
         [](GlobalDatas& datas) {
             // The purchase must reach the Pool family alone, so Snooker still has to read 0.
             return datas.ct(TableFamily::Pool) == 5 && datas.ct(TableFamily::Snooker) == 0 &&
                    datas.record().holds(Field::themes(TableFamily::Pool), 5);
         }},
    };
    // Three attempts share one game. For Atom at 60 cash, 59 is refused and stays 59, 60 is
    // offered and cancelled, and then 60 is paid, leaving 0.
    for (const auto& [question, currency, price, sale, ask, isGranted] : cases) {
        SCOPED_TRACE(question);
        Game game({.device = {.manufacturer = "iOS"},
                   .record = {{currency == Currency::Coin ? "coin" : "cash", price - 1}}});
        GlobalDatas& datas = game.record();
        ask(game.services().confirm);
        EXPECT_EQ(game.settle().text("PopUpConfirm.msg"), QString("Confirm to buy ") + question);
        game.tap("btnOk").settle();
        EXPECT_EQ(datas.balance(currency), price - 1);

        datas.addMoney(currency, 1);
        ask(game.services().confirm);
        game.settle().tap("btnCancel").settle();
        EXPECT_FALSE(isGranted(datas));

        ask(game.services().confirm);
        game.settle().tap("btnOk").settle();
        EXPECT_EQ(datas.balance(currency), 0);
        EXPECT_TRUE(isGranted(datas));
        // One report in total shows that neither the refused nor the cancelled attempt was counted
        // as a sale.
        EXPECT_EQ(salesOf(game), QStringList{sale});
    }
}

TEST(Confirm, ADoubleTapPaysOnceAndAnUnknownTableIsNotOffered)
{
    Game game({.record = {{"cash", 500}}});
    PopUpConfirm& confirm = game.services().confirm;
    int bought = 0;
    // There is no table 13, so no dialog may open and the callback must not run.
    confirm.confirmBuyTable(13, TableFamily::Snooker, &confirm, [&] { ++bought; });
    EXPECT_FALSE(game.has("PopUpConfirm"));

    confirm.confirmBuyTable(1, TableFamily::Snooker, &confirm, [&] { ++bought; });
    game.settle().tap("btnOk").tap("btnOk").settle();
    // The table costs 120, so 500 becomes 380. A second payment would leave 260 and a count of 2.
    EXPECT_EQ(std::pair(game.record().cash(), bought), std::pair(380, 1));
}

TEST(Confirm, AnUpgradeRaisesOneTraitAndCallsBackAfterItsCelebration)
{
    for (const CueTrait trait : {CueTrait::Power, CueTrait::Aim}) {
        Game game({.record = {{"coin", 900'000}, {"cues", {40}}}});
        GlobalDatas& datas = game.record();
        // The price is read while the trait is still at its old level, because the upgrade changes
        // the level.
        const int cost = datas.cueUpgradeCost(40, trait);
        bool dismissed = false;
        game.services().confirm.confirmUpgradeCue(40, trait, &game.services().confirm,
                                                  [&] { dismissed = true; });
        game.settle().tap("btnOk").settle();
        EXPECT_EQ(datas.coin(), 900'000 - cost);
        EXPECT_EQ(datas.getCueLevel(40, trait), 6);
        // The upgraded trait stands at 6, so a sum of 11 means that the other one stayed at 5.
        EXPECT_EQ(datas.getCueLevel(40, CueTrait::Power) + datas.getCueLevel(40, CueTrait::Aim), 11);
        // The upgrade is already paid for and applied here, but the callback waits until the
        // celebration is tapped away.
        EXPECT_FALSE(dismissed);
        game.tap("EffCueUpgrade");
        EXPECT_TRUE(dismissed);
    }
}

} // namespace
} // namespace brix::test
