/*
 * Plays the main menu the way a user would: opens a tab, scrolls and taps its entries, follows the
 * bottom bar and claims gifts. Tests start from a record made by regular(), patched with the
 * level, coins or other values that the case is about, so no state passes from one test to the
 * next. The tab has to be tapped open before tapEntry can find an entry in it. Gifts, messages and
 * replays are planted through the services or the test platform and then read back from the screen
 * and the record.
 */
#include "ui/screen/MainMenu.h"

#include "art/Label.h"
#include "driver/Game.h"
#include "ui/popup/PopUpGiftBox.h"
#include "ui/popup/PopUpHelp.h"
#include "ui/screen/HallOfFame.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// scrollToEnd drags at this height.
constexpr QPointF entriesMiddle(568, 300);

/// Someone who owns a cue, and so is not offered one on loan.
GameSetup regular(const Json& record = Json::object())
{
    GameSetup setup{.record = {{"cues", {1}}}};
    // A merge patch joins objects key by key but replaces arrays whole, so a record with its own
    // "cues" drops cue 1 instead of adding to it.
    setup.record.merge_patch(record);
    return setup;
}

Game& scrollToEnd(Game& game)
{
    return game.drag({1120, entriesMiddle.y()}, {10, entriesMiddle.y()}).settle();
}

Game& tapEntry(Game& game, int entry)
{
    // Later entries are tapped after a drag to the end of the row.
    if (entry > 3)
        scrollToEnd(game);
    return game.tap("MainMenu.m" + QString::number(entry));
}

// Stores a replay that holds little more than the two names. The file is written before its slot
// is registered, and a slot registered later is listed nearer the top.
void storeReplay(Game& game, int slot, const QString& opponent)
{
    const Json record = {{"type", "pool8"}, {"pa", {{"name", "Mei Lin"}}}, {"pb", {{"name", opponent}}}};
    game.platform().documents.write(Setting::slotFile(slot), toCbor(record));
    game.services().profile.setting.addRecord(slot);
    game.runFrames();
}

TEST(MainMenu, RoomsLookAtTheLevelFirstAndThenAtTheFee)
{
    // The pairs sit on both sides of a limit: entry 2 takes level 24 and refuses 25, and takes 150
    // coins but not 149. Entries 4 to 6 are also tried with a low level and no coins; the level
    // text must win there, because the fee is looked at second.
    const struct {
        int entry;
        int level;
        int coin;
        /// Null when the player is let in.
        const char* refusal;
    } cases[] = {
        {2, 24, 150, nullptr},     {2, 25, 150, "Your level exceeds mode limit!"},
        {2, 1, 149, "Daily gift"}, {3, 200, 500, nullptr},
        {4, 19, 0, "Level up 20"}, {4, 20, 5000, nullptr},
        {5, 49, 0, "Level up 50"}, {5, 50, 50000, nullptr},
        {6, 24, 0, "Level up 25"}, {6, 25, 19999, "Daily gift"},
    };
    for (const auto& [entry, level, coin, refusal] : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << entry << " at level " << level << " with " << coin);
        Game game(regular({{"level", level}, {"coin", coin}}));
        tapEntry(game.tap("a2").settle(), entry).runFrames(2);
        // A refusal leaves the player in the menu, while being let in replaces it.
        EXPECT_EQ(game.has("MainMenu"), refusal != nullptr);
        // The null test comes first, so shows() is not reached without a text.
        EXPECT_TRUE(!refusal || game.shows(refusal));
    }
}

TEST(MainMenu, APlayerShortOfTheFeeGetsNoFourthDailyGift)
{
    // Two gifts are taken already, so the one offered here is the third and last of the day. Its
    // 500 coins do not cover the fee of entry 4, and the second tap has to end in neither a gift
    // nor a match.
    Game game(regular({{"level", 20}, {"coin", 0}, {"daily", 2}}));
    tapEntry(game.tap("a1").settle(), 4).settle();
    EXPECT_EQ(game.text("count"), "3/3");
    game.tap("btnClaim").settle().tap("m4").settle();
    EXPECT_EQ(game.record().coin(), 500);
    EXPECT_FALSE(game.has("PopUpGiftBox"));
    EXPECT_TRUE(game.has("MainMenu"));
}

TEST(MainMenu, ATapMayTravelTwentyPixelsAndNoFarther)
{
    // The limit itself still counts as a tap: 20.0 opens the entry and 20.5 does not.
    for (const auto& [travel, opens] : {std::pair{20.0, true}, {20.5, false}}) {
        Game game(regular());
        const QPointF card = game.tap("a1").settle().centreOf("MainMenu.m1");
        // The finger moves down, across the direction in which the row scrolls.
        game.press(card).moveTo(card + QPointF(0, travel)).release().settle();
        EXPECT_EQ(game.has("TrainingSelector"), opens) << travel;
    }
}

TEST(MainMenu, TheTrainingCardCutsItsPercentage)
{
    Game game(regular({{"snooker", {{"tl", 11}}}}));
    // Eleven twelfths are 91.666 percent. Cutting after one decimal gives 91.6, where rounding
    // would give 91.7.
    EXPECT_EQ(game.tap("a1").settle().text("percent"), "91.6%");
}

TEST(MainMenu, ThePanelsMakeRoomForATabOnlyOnAWideScreen)
{
    Game wide(regular());
    EXPECT_FALSE(wide.tap("a1").settle().has("PanelBottom"));
    // A changed icon refreshes the player panel, which must not bring it back while the tab is
    // open.
    emit wide.services().profile.events.iconChanged();
    EXPECT_FALSE(wide.settle().has("PanelPlayerInfo"));
    // The second tap on a1 closes the tab, and the bottom panel returns.
    EXPECT_TRUE(wide.tap("a1").settle().has("PanelBottom"));

    GameSetup tablet = regular();
    tablet.device.manufacturer = "Android";
    tablet.screen = {1024, 768};
    Game narrow(tablet);
    // A waiting bonus puts the gift button on the screen, where it competes with the close button
    // for the tap below.
    narrow.services().profile.archs.activateBonus(Bonus::Secret);
    EXPECT_TRUE(narrow.tap("a1").settle().has("PanelBottom"));
    narrow.tap(narrow.centreOf("btnClose") - QPointF(0, 15)).settle();
    EXPECT_FALSE(narrow.has("m1"));
    EXPECT_FALSE(narrow.has("PopUpGiftBox")) << "the gift button lies over the close button";
}

TEST(MainMenu, ReopensWhereThePlayerLeftItOnce)
{
    // A screen on which the bottom bar stays beside an open tab.
    GameSetup tablet = regular();
    tablet.device.manufacturer = "Android";
    tablet.screen = {1024, 768};
    Game game(tablet);
    const QPointF drawn = game.tap("a1").settle().centreOf("m1");
    game.drag(drawn, drawn - QPointF(100, 0)).settle();
    // Read after the row has come to rest instead of worked out from the 100 pixels of the drag.
    const QPointF scrolled = game.centreOf("m1");
    game.tap("m1").settle().tap("PanelExit").settle().waitFor<MainMenu>();
    EXPECT_TRUE(game.settle().has("a1.highlight"));
    EXPECT_EQ(game.centreOf("m1"), scrolled);

    // Back a second time, without an entry: the same tab, from its start.
    game.tap("hof").waitFor<HallOfFame>();
    game.settle().tap("btnClose").waitFor<MainMenu>();
    EXPECT_TRUE(game.settle().has("a1.highlight"));
    EXPECT_EQ(game.centreOf("m1"), drawn);
}

TEST(MainMenu, ListsTheReadableReplaysNewestFirstAndLocksThem)
{
    Game game(regular());
    Setting& setting = game.services().profile.setting;
    storeReplay(game, 1, "Oldest");
    storeReplay(game, 2, "Damaged");
    storeReplay(game, 3, "Newest");
    // Slot 2 stays registered while its file becomes unreadable, so the damage shows when the list
    // is read.
    game.platform().documents.write(Setting::slotFile(2), "not a record");

    game.tap("a4").settle();
    EXPECT_EQ(game.text("m1.nb"), "Newest");
    EXPECT_EQ(game.text("m2.nb"), "Oldest");
    EXPECT_TRUE(game.has("m3.empty"));
    // The damaged replay has left the records as well as the screen. The check also has to stop
    // the test here, because back() needs a record to return.
    ASSERT_EQ(setting.records().size(), 2U);

    // The second card and the last record are the same replay, "Oldest"; each tap turns its lock
    // round.
    game.tap("m2.lock");
    EXPECT_TRUE(setting.records().back().locked);
    game.tap("m2.lock");
    EXPECT_FALSE(setting.records().back().locked);
}

TEST(MainMenu, TheBottomBarLeadsToTheRestOfTheClub)
{
    // Each button with the pop-up or screen that must appear after it.
    const std::pair<const char*, const char*> ways[] = {
        {"btnShop", "PopUpShop"}, {"btnArch", "PopUpArch"},        {"btnMyCues", "PopUpMyCues"},
        {"btnTop", "PopUpBoard"}, {"btnSetting", "PopUpSetting"},  {"btnMatches", "MatchesView"},
        {"hof", "HallOfFame"},    {"btnFreeCash", "PopUpReferer"},
    };
    Game game(regular());
    for (const auto& [button, target] : ways) {
        // A failed step ends the test, since the next button would be looked for on the wrong
        // screen.
        ASSERT_TRUE(game.tap(button).settle().has(target)) << target;
        // The targets name their exits differently, so each name is tried and those not on the
        // screen are skipped.
        for (const char* wayBack : {"btnClose", "close", "btnCancel"}) {
            if (game.has(wayBack))
                game.tap(wayBack).settle();
        }
    }
}

TEST(MenuGifts, EachIsPaidOnceHoweverOftenClaimIsTapped)
{
    const struct {
        Gift gift;
        /// Coins, cash, aiming aids, solver uses.
        std::array<int, 4> paid;
    } cases[] = {{Gift::Newbie, {3000, 3, 5, 2}},
                 {Gift::Daily, {500, 0, 0, 0}},
                 {Gift::Secret, {3000, 0, 2, 2}},
                 {Gift::Video, {500, 0, 0, 0}}};
    for (const auto& [gift, paid] : cases) {
        // All four balances start at zero, so what the record holds afterwards is exactly what was
        // paid.
        Game game(regular({{"coin", 0}, {"cash", 0}, {"aim", 0}, {"unsnooker", 0}}));
        int ends = 0;
        game.services().open<PopUpGiftBox>(gift, [&ends] { ++ends; });
        // No time passes for settling between the two taps, so the second one can arrive while the
        // box is still closing.
        game.settle().tap("btnClaim").tap("btnClaim").settle();
        const GlobalDatas& datas = game.record();
        EXPECT_EQ((std::array{datas.coin(), datas.cash(), datas.aim(), datas.unsnooker()}), paid);
        EXPECT_EQ(game.text("PanelTreasure.coin"), QString::number(paid[0]));
        EXPECT_EQ(ends, 1);
    }
}

TEST(MenuGifts, TheQueueOffersOneGiftAfterAnotherAndEndsWithACueOnLoan)
{
    Game game(
        regular({{"coin", 0}, {"cues", {ShopConfig::getCueDefineByOrder(ShopConfig::cueCount - 1)->id}}}));
    // Both bonuses wait at once. The coins come from the first box and the cue from the second.
    game.services().profile.archs.activateBonus(Bonus::Newbie);
    game.services().profile.archs.activateBonus(Bonus::Trial);
    game.settle().tap("btnGift").settle().tap("btnClaim").settle();
    EXPECT_EQ(game.record().coin(), 3000);

    game.tap("btnGift").settle();
    // The loan is in the record as soon as the box opens, before the claim. The check guards the
    // dereference on the next line.
    ASSERT_TRUE(game.record().trial());
    EXPECT_EQ(game.record().cc(), game.record().trial()->id);
    EXPECT_TRUE(game.tap("btnClaim").settle().has("PopUpMyCues"));
    EXPECT_FALSE(game.has("btnGift"));
}

TEST(MenuGifts, AVideoWatchedToItsEndBringsAGift)
{
    GameSetup phone = regular({{"coin", 0}});
    phone.device.manufacturer = "Android";
    // Filled in when prepare runs, so watch must not be called before the game has been built.
    ScriptedExtension* network = nullptr;
    phone.prepare = [&network](TestPlatform& platform) {
        platform.settings.editions = {{"all", {{"vungleAppId", "v"}}}};
        network = &platform.extension("cn.QuillAD.ext.Vungle");
        network->answers = {{"VideoRewardAvailable", true}};
    };
    Game game(phone);
    // Plays one video: waits for the loading sign, sends the network's reports in the given order
    // and runs on until the menu has dealt with them.
    const auto watch = [&](std::initializer_list<const char*> reports) {
        EXPECT_TRUE(game.tap("freeCoins").runSeconds(0.5).has("Loading"));
        for (const char* report : reports)
            emit network->status("quillmoth_ad_event", report);
        game.runSeconds(1.1).settle();
    };

    // Closing the video without a "rewarded" report earns nothing.
    watch({"video_closed"});
    EXPECT_FALSE(game.has("btnGift"));
    watch({"rewarded", "video_closed"});
    game.tap("btnGift").settle().tap("btnClaim").settle();
    EXPECT_EQ(game.record().coin(), 500);
}

TEST(MenuPlayerInfo, HandsOverTheMessagesOneByOne)
{
    Game game(regular());
    game.services().online.backEnd.msgList = {{7, "Cup on Friday"}, {8, "New cues"}};
    // The messages were put into the list directly, so the panel needs a signal to look again.
    emit game.services().profile.events.iconChanged();
    EXPECT_TRUE(game.settle().tap("PanelPlayerInfo.message").settle().shows("Cup on Friday"));
    game.tap("PopUpSetting.close").settle().tap("PanelPlayerInfo.message").settle();
    // The record keeps the id of the message read last. With 8 read nothing newer is left and the
    // button goes.
    EXPECT_EQ(game.record().messageID(), 8);
    EXPECT_FALSE(game.has("PanelPlayerInfo.message"));
}

TEST(MenuPlayerInfo, SaysWhenThePrivilegeHasRunOut)
{
    // Eight thousand milliseconds after the device's starting time, so the privilege ends within
    // the eight seconds run below.
    Game game(regular({{"superme", Device().time + 8000}}));
    EXPECT_NE(game.text("ltime"), "Expired!");
    EXPECT_EQ(game.runSeconds(8).text("ltime"), "Expired!");
}

TEST(MenuText, NothingIsSmallerThanThirteenPixelsAndBothBalancesShareASize)
{
    for (const Language language : {Language::English, Language::Chinese}) {
        // Seven digits of cash stand beside four of coins; a label that shrank for its own text
        // alone would make the sizes differ.
        GameSetup setup = regular({{"coin", 3000}, {"cash", 1'234'567}});
        setup.device.language = language;
        Game game(setup);
        game.settle();
        // The font size alone says little, because the stage is scaled to the screen; m22 is the
        // vertical scale of the whole chain of parents.
        const auto onScreen = [](const Label& label) {
            return label.fontSize() * label.sceneTransform().m22();
        };
        EXPECT_EQ(onScreen(dynamic_cast<Label&>(game.part("PanelTreasure.coin"))),
                  onScreen(dynamic_cast<Label&>(game.part("PanelTreasure.cash"))));

        game.services().open<PopUpHelp>();
        game.settle();
        int labels = 0;
        for (const Clip* clip : game.shownClips()) {
            const auto* label = dynamic_cast<const Label*>(clip);
            if (label && clip->parentItem() && !label->text().isEmpty() &&
                game.find<PopUpHelp>()->isAncestorOf(clip)) {
                ++labels;
                // The small allowance absorbs the rounding error of the multiplication.
                EXPECT_GE(onScreen(*label), 13 - 1e-9) << label->text().toStdString();
            }
        }
        // Without this count the loop would pass even if it had found no label at all.
        EXPECT_GT(labels, 12);
    }
}

} // namespace
} // namespace brix::test
