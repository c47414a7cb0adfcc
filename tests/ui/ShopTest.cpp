/*
 * Buys, previews and equips wares through the shop, the list of owned cues and the table picker,
 * as a player would by tapping. The starting record given to Game sets the money and possessions,
 * and the tests then compare button texts with the record, so that display and stored state have
 * to agree. Many taps are doubled on purpose: a second tap that arrives before settle() must not
 * pay, turn or answer twice.
 */
#include "driver/Game.h"
#include "ui/popup/PopUpTblTheme.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// The id of the cue that the shop shows as "Atom", part c2 on its first cue page.
constexpr int atom = 40;

Game& openShop(Game& game, const QString& tab)
{
    return game.tap("btnShop").settle().tap(tab).settle();
}

// Settles after each turn, because a tap made while a page is still turning is not counted;
// CuesKeepTheirPageAndTablesStartOver relies on that.
Game& turnPages(Game& game, int count)
{
    for (int turned = 0; turned < count; ++turned)
        game.tap("sliderR").settle();
    return game;
}

TEST(Shop, EveryWareNeedsItsWholePriceAndIsPaidOnce)
{
    const struct {
        const char* tab;
        // Counts turns from the first page, so 12 means the page numbered 13.
        int page;
        // Tapped in order to reach the question that "btnOk" answers. With "bSuperme" alone, the
        // offer already selected is bought, the one for 450.
        QStringList taps;
        Currency currency;
        int price;
        /// This part says `afterwards` once the ware is bought.
        const char* part;
        // A running time shows only whole hours left, so a week just bought reads "6d 23h " and
        // not seven days.
        const char* afterwards;
    } cases[] = {
        {"tabCue", 0, {"c2.b"}, Currency::Cash, 60, "c2.b", "In use"},
        {"tabCue", 12, {"c0.b"}, Currency::Coin, 20000, "c0.b", "In use"},
        {"tabSnookerTable", 0, {"t1.b"}, Currency::Cash, 120, "t1.b", "In use"},
        {"tabPoolTable", 1, {"t1.b"}, Currency::Cash, 60, "t1.b", "In use"},
        {"tabItem", 0, {"bAim"}, Currency::Cash, 40, "iAim", "20"},
        {"tabItem", 0, {"bunSnooker"}, Currency::Cash, 40, "iUnsnooker", "10"},
        {"tabItem", 0, {"bSuperme", "week"}, Currency::Cash, 140, "ltime", "6d 23h "},
        {"tabItem", 0, {"bSuperme"}, Currency::Cash, 450, "ltime", "29d 23h "},
    };
    for (const auto& [tab, page, taps, currency, price, part, afterwards] : cases) {
        // With nothing to spare, a second payment could fail unnoticed for lack of money. With the
        // price to spare it would show: for a ware at 60, the balance goes 59, 120, 60, and a
        // double charge would leave 0.
        for (const int spare : {0, price}) {
            SCOPED_TRACE(QString("%1 %2, %3 to spare").arg(tab, taps.back()).arg(spare).toStdString());
            Game game({.record = {{currency == Currency::Coin ? "coin" : "cash", price - 1}}});
            const auto buyWithADoubleTap = [&game, &taps = taps] {
                for (const QString& path : taps)
                    game.tap(path).settle();
                // Both taps come before settle(), so the second arrives while the first is still
                // being carried out.
                game.tap("btnOk").tap("btnOk").settle();
            };
            turnPages(openShop(game, tab), page);
            buyWithADoubleTap();
            EXPECT_EQ(game.record().balance(currency), price - 1);
            // Some parts exist only after the purchase, so text() is asked only when has() finds
            // the part.
            EXPECT_FALSE(game.has(part) && game.text(part) == afterwards);

            game.record().addMoney(currency, 1 + spare);
            buyWithADoubleTap();
            EXPECT_EQ(game.record().balance(currency), spare);
            EXPECT_EQ(game.text(part), afterwards);
        }
    }
}

TEST(Shop, TheHighestVipTakesCuesAndTablesOnTheFirstTap)
{
    Game game({.record = {{"vip", {3}}, {"cash", 7}}});
    EXPECT_EQ(openShop(game, "tabCue").text("c2.b"), "Free");
    // Taking c0 releases c2, whose button goes back to "Use". No confirmation is tapped, and the 7
    // cash must still be there at the end.
    EXPECT_EQ(game.tap("c2.b").tap("c0.b").text("c2.b"), "Use");
    EXPECT_EQ(game.tap("c2.b").text("c0.b"), "Use");
    EXPECT_EQ(game.record().cc(), atom);

    EXPECT_EQ(game.tap("tabPoolTable").tap("t2.b").tap("t3.b").text("t2.b"), "Use");
    // Both tables tapped are now owned, and the one tapped last is in use.
    EXPECT_EQ(game.record().allTables(TableFamily::Pool), (std::vector{2, 3}));
    EXPECT_EQ(game.record().ct(TableFamily::Pool), 3);
    EXPECT_EQ(game.record().cash(), 7);
}

TEST(Shop, CuesKeepTheirPageAndTablesStartOver)
{
    Game game;
    EXPECT_FALSE(openShop(game, "tabCue").has("sliderL"));
    // The two taps come without settle() between them, so only one page is turned: page 2, not 3.
    EXPECT_EQ(game.tap("sliderR").tap("sliderR").settle().text("PopUpShop.page"), "2 / 21");
    // Two turns from the first of three pages reach the last, where the right arrow is gone.
    EXPECT_FALSE(turnPages(game.tap("tabSnookerTable"), 2).has("sliderR"));
    EXPECT_EQ(game.tap("tabCue").text("c0.n"), "Amethyst");
    EXPECT_EQ(game.tap("tabSnookerTable").text("PopUpShop.page"), "1 / 3");
}

TEST(Shop, PicturesOpenAPreviewThatAnyTapClosesAndADragOpensNothing)
{
    Game game;
    const QPointF cue = openShop(game, "tabCue").centreOf("c2.c");
    // A movement of 21 already counts as a drag, even though it starts on a picture that a tap
    // would open.
    EXPECT_FALSE(game.drag(cue, cue + QPointF(21, 0)).has("PopUpPreview"));
    EXPECT_EQ(game.tap(cue).text("PopUpPreview.n"), "Atom");
    EXPECT_FALSE(game.tap(cue).has("PopUpPreview"));
    EXPECT_TRUE(game.tap("tabPoolTable").tap("t4.d").settle().has("PopUpPreview.table"));
    EXPECT_EQ(game.text("PopUpPreview.n"), game.text("t4.n"));
    // This point is near the corner of the screen, so the tap need not hit the preview itself to
    // close it.
    EXPECT_FALSE(game.tap(QPointF(4, 4)).has("PopUpPreview"));
}

TEST(Shop, TheOneDayPrivilegeIsSoldOnlyOnce)
{
    Game game({.record = {{"cash", 100}}});
    openShop(game, "tabItem").tap("bSuperme").settle().tap("day").tap("btnOk").settle();
    // The day costs 30 of the 100 cash.
    EXPECT_EQ(game.record().cash(), 70);
    EXPECT_FALSE(game.has("bSuperme"));

    // Moves the end of the privilege to half a second from now. The second that runs next takes
    // the game past it, and the button is back.
    game.record().record().put(Field::superme, game.services().moth.ServerTime() + 500);
    game.runSeconds(1).tap("bSuperme").settle().tap("day");
    EXPECT_TRUE(game.has("PopUpBuyAllRound.notice"));
    // The refused day leaves the selection on the offer for 450.
    EXPECT_EQ(game.text("btnOk"), "450");
}

TEST(MyCues, TheCueInUseLeadsAndTheDefaultOneIsReachedByDragging)
{
    Game game({.record = {{"cues", {57, 54, atom, 55, 46, 69}}, {"cc", atom}}});
    // The cue in use is moved to the front, so 57, first in the record, becomes row1.
    EXPECT_EQ(game.tap("btnMyCues").settle().text("row0.cueName"), "Atom");
    EXPECT_EQ(game.tap("row1.b").text("row0.b"), "Use");
    EXPECT_EQ(game.record().cc(), 57);

    // The drag starts on a button, yet it must only scroll the list and not equip that cue. Six
    // owned cues put the default one in row6, which has to be scrolled into reach.
    game.drag(game.centreOf("row4.b"), game.centreOf("row0.b")).settle();
    EXPECT_EQ(game.record().cc(), 57);
    EXPECT_EQ(game.tap("row6.b").text("row6.cueName"), "Default Cue");
    // Id 0 stands for the default cue.
    EXPECT_EQ(game.record().cc(), 0);

    EXPECT_TRUE(game.tap("btnCue").settle().has("PopUpShop.c0"));
    EXPECT_FALSE(game.has("PopUpMyCues"));
}

TEST(MyCues, ATrialCueRunsOutAndIsBoughtBack)
{
    Game game({.record = {{"cash", 60}}});
    GlobalDatas& datas = game.record();
    datas.addTrialCue(atom);
    // The trial lasts three days, counted here from the device's clock, which the test platform
    // controls.
    const QDate end = QDateTime::fromMSecsSinceEpoch(game.platform().clock.deviceTime()).date().addDays(3);
    EXPECT_EQ(game.tap("btnMyCues").settle().text("row0.expire"), "Expire: " + end.toString("yyyy/M/d"));
    EXPECT_EQ(game.text("row0.b"), "In use");
    EXPECT_FALSE(game.has("btnUpgradePower"));

    // Ends the trial at this very moment. The popup is then closed and opened again to show it,
    // and the cue in use falls back to 0.
    datas.record().put({"trial", "t"}, game.services().moth.ServerTime());
    EXPECT_EQ(game.tap("btnClose").settle().tap("btnMyCues").settle().text("row0.expire"), "Expired!");
    EXPECT_EQ(datas.cc(), 0);
    EXPECT_EQ(game.tap("btnCue").settle().text("c2.b"), "60");

    // The expired cue still has a row, and its button leads to a purchase at the full 60. Once
    // bought, it is an ordinary cue that can be upgraded.
    game.tap("btnClose").settle().tap("btnMyCues").settle().tap("row0.b").settle().tap("btnOk").settle();
    EXPECT_EQ(std::pair(datas.cc(), datas.cash()), std::pair(atom, 0));
    EXPECT_EQ(game.text("row1.b"), "Use");
    EXPECT_TRUE(game.has("row0.btnUpgradePower"));
    EXPECT_FALSE(game.has("expire"));
}

TEST(MyCues, UpgradesNeedACoinToSpareAndEndAtTheCuesTopLevel)
{
    constexpr int flag = 70;
    // 4000 is exactly the price of the first power upgrade. That is not enough, since one coin
    // must remain: 4001 buys it and leaves 1.
    Game game({.record = {{"cues", {flag}}, {"coin", 4000}}});
    GlobalDatas& datas = game.record();
    EXPECT_EQ(game.tap("btnMyCues").settle().text("btnUpgradeAim"), "20000");
    EXPECT_FALSE(game.tap("btnUpgradePower").has("PopUpConfirm"));

    datas.addCoin(1);
    for (int level = 3; level <= 6; ++level) {
        // The double tap on "btnOk" must raise the level once. The tap on "EffCueUpgrade" clears
        // the effect away before the next round.
        game.tap("btnUpgradePower").settle().tap("btnOk").tap("btnOk").settle().tap("EffCueUpgrade");
        EXPECT_EQ(std::pair(datas.getCueLevel(flag, CueTrait::Power), datas.coin()), std::pair(level, 1));
        // Adds the price of the next level to the one coin left, so each round again starts with
        // just enough.
        datas.addCoin(datas.cueUpgradeCost(flag, CueTrait::Power));
    }
    EXPECT_EQ(game.text("btnUpgradePower"), "Max");
    EXPECT_FALSE(game.tap("btnUpgradePower").has("PopUpConfirm"));
}

TEST(MyCues, ADoubleTapOnAnUpgradeDoesNotAnswerItsOwnQuestion)
{
    Game game({.record = {{"cues", {57, 54, atom}}, {"coin", 9'000'000}}});
    // This spot lies on the upgrade button and also where the question will put its "btnOk".
    const QPointF place = game.tap("btnMyCues").settle().centreOf("row2.btnUpgradeAim") + QPointF(-45, 10);
    game.tap(place).runSeconds(0.15);
    // If the layout moves and the two no longer overlap, the test stops here instead of passing
    // without testing anything.
    ASSERT_TRUE(game.part("btnOk").hit(place));
    // The question has been up for only 0.15 seconds, so it ignores this tap and stays open with
    // the coins unspent.
    EXPECT_TRUE(game.tap(place).settle().has("PopUpConfirm"));
    EXPECT_EQ(game.record().coin(), 9'000'000);
}

TEST(TablePicker, OwnedThemesArePickedAndOthersLeadToTheShop)
{
    Game game({.record = {{"cash", 500}, {"pool", {{"tables", {2}}}}}});
    PopUpTblTheme& picker = game.services().open<PopUpTblTheme>(SimType::Pool9);
    std::vector<int> completed;
    // Notes the selection at the moment of the signal, so the list shows both how often it came
    // and with which table.
    QObject::connect(&picker, &PopUpTblTheme::complete, [&] { completed.push_back(picker.selectedTable()); });
    game.settle().tap("tbl2");
    // Picking changes only the picker's own selection; the table in use on the record stays 0.
    EXPECT_EQ(std::pair(picker.selectedTable(), game.record().ct(TableFamily::Pool)), std::pair(2, 0));
    EXPECT_LT(game.part("tbl3").opacity(), 1);

    game.tap("tbl3").settle().tap("t3.b").settle().tap("btnOk").settle();
    // Putting table 2 in use in the shop must not change the picker, which keeps 3, the table just
    // bought.
    game.tap("t2.b").tap("btnClose").settle();
    EXPECT_EQ(game.part("tbl3").opacity(), 1);
    // The second tap must not complete the picker again.
    game.tap(QPointF(568, 100)).tap(QPointF(568, 100)).settle();
    EXPECT_EQ(completed, std::vector{3});
    EXPECT_FALSE(game.has("PopUpTblTheme"));
}

} // namespace
} // namespace brix::test
