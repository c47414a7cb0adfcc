/*
 * Checks the player's saved record: how it is loaded, spent from, written to disk and posted. Each
 * test logs a player in with a chosen record and calls the data object. It then reads back the
 * values, the achievements that follow from them, the signals raised and the requests sent. Where
 * a Device is shared by several logins, a later login given no record finds what an earlier one
 * saved. Time passes in these tests by ticking the platform's clock or by moving the device's time
 * before a new login.
 */
#include "profile/LoggedIn.h"

#include <gmock/gmock.h>

namespace brix::test {
namespace {

using testing::ElementsAre;

constexpr double hourMs = 3'600'000;

/// Counts one event.
struct Heard : QObject {
    // Connects after the login, so signals raised by loading are not counted. Passing `this` as
    // the context ends the connection when the counter is destroyed.
    Heard(LoggedIn& player, void (DataEventManager::*event)())
    {
        connect(&player.profile.events, event, this, [this] { ++count; });
    }

    int count = 0;
};

// Counts the saves sent so far, including one that the login may have caused: a brand-new player
// has 1, an unchanged returning one 0.
std::size_t uploads(LoggedIn& player)
{
    return player.platform.network().requestsFor("/datasaver.php").size();
}

TEST(Load, ANewPlayerGetsAPurseOnlyOnTheGiftEditionAndOnlyOnce)
{
    LoggedIn plain;
    EXPECT_EQ(plain.datas.coin(), 0);
    EXPECT_TRUE(plain.datas.ads());
    EXPECT_TRUE(plain.datas.intro());
    EXPECT_EQ(plain.datas.messageID(), 0);
    EXPECT_EQ(plain.datas.country(), "GB");
    EXPECT_EQ(plain.profile.me().name(), "Ann");
    EXPECT_EQ(uploads(plain), 1u);

    const Device gift{.appId = "cn.fernwick.brix"};
    LoggedIn first({}, gift);
    EXPECT_EQ(first.datas.cash(), 10);
    EXPECT_FALSE(first.datas.ads());
    first.datas.addCoin(-1000);
    first.datas.setIntro(false);

    const LoggedIn second({}, gift);
    // The first purse held 25000 and 1000 were taken from it. A second gift would have hidden that
    // loss.
    EXPECT_EQ(second.datas.coin(), 24000);
    EXPECT_FALSE(second.datas.intro());
}

TEST(Load, NothingIsKnownOrSavedBeforeIt)
{
    TestPlatform platform;
    Moth moth(platform);
    Profile profile(moth);
    // Neither call may send anything while no record is loaded, since there is nothing valid to
    // post.
    profile.datas.setDC();
    profile.datas.submitData();
    EXPECT_EQ(profile.datas.messageID(), -1);
    EXPECT_TRUE(profile.setting.commented());
    EXPECT_TRUE(platform.network().requests.empty());
}

TEST(Load, CarriesExperienceIntoLevelsOneByOne)
{
    // 40 - 10 = 30 points of experience pay for the four steps from level 1 to 5. The
    // achievement's value is 4, one less than the level.
    const LoggedIn player(returning({{"level", 1}, {"exp", 40}}));
    EXPECT_EQ(player.datas.level(), 5);
    EXPECT_EQ(player.datas.exp(), 10);
    EXPECT_EQ(player.archs.archValue(ACH_LEVEL), 4);

    // The experience is given as two amounts, so the load climbs more than one level, and the
    // notice for a level passed on the way must still appear.
    const LoggedIn climber(returning({{"level", 9}, {"exp", 27 + 30}, {"archs", {{"A2", 9}}}}));
    EXPECT_THAT(climber.notices, ElementsAre("New mode unlocked!"));
}

TEST(Load, ADamagedRecordPlaysOnAndKeepsWhatIsNotUnderstood)
{
    const Device device;
    // Nearly every value has the wrong type or lies out of range. Each is replaced by something
    // playable, so the list of coins counts as 0 and the object under `cues` turns into a usable
    // list. The unknown `future` key has to survive the next save.
    LoggedIn player(Json::parse(R"({"v":2, "prevLogin":"soon", "coin":[1], "cash":-5, "level":-7, "exp":1e300,
        "cc":500, "cues":{"a":1}, "snooker":3, "archs":"x", "trial":{"c":"?"}, "superme":1e300,
        "future":{"key":true}})"),
                    device);
    EXPECT_EQ(player.datas.cash(), 0);
    EXPECT_LT(player.datas.exp(), levelUpRequire(player.datas.level()));
    EXPECT_EQ(player.datas.ccDef(), CueDef());
    EXPECT_FALSE(player.datas.superme());
    player.datas.addCoin(5);
    player.datas.addCue(3);
    player.datas.addTable(2, TableFamily::Snooker);

    const LoggedIn again({}, device);
    EXPECT_EQ(again.datas.coin(), 5);
    EXPECT_THAT(again.datas.cues(), ElementsAre(3));
    EXPECT_THAT(again.datas.allTables(TableFamily::Snooker), ElementsAre(2));
    EXPECT_EQ(again.datas.rData()["future"]["key"], true);
}

TEST(Economy, OverspendingCountsOnlyWhatWasThere)
{
    LoggedIn player(returning({{"coin", 300}, {"cash", 9}}));
    const Heard changed(player, &DataEventManager::coinChanged);
    const Heard paid(player, &DataEventManager::moneyPaid);
    player.datas.addCoin(0);
    player.datas.addCoin(-500);
    // The smallest int has no positive counterpart, so the amount must be cut to the 9 in the
    // purse without simply being negated. Likewise, 300 of the 500 coins count as spent. The
    // change of 0 raises no signal.
    player.datas.addCash(INT_MIN);
    EXPECT_EQ(player.datas.coin(), 0);
    EXPECT_EQ(player.archs.archValue(ACH_USE_COIN), 300);
    EXPECT_EQ(player.archs.archValue(ACH_USE_CASH), 9);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(paid.count, 2);
}

TEST(Economy, WhatIsChangedTogetherReachesTheDiskInOneSaveOnceItIsAllChanged)
{
    LoggedIn player(returning({{"coin", 100}}));
    // Opens the store anew on each call and so sees what is on the disk, not what the player holds
    // in memory. -1 stands for no coins saved.
    const auto coinsOnDisk = [&player] {
        Store onDisk(Folder(player.platform.diskPath() + "/data/stores"),
                     player.moth.AppID() + '_' + Base64Util::encode(LoggedIn::playerID));
        return onDisk.data().value("_d", Json::object()).value("coin", -1);
    };
    player.datas.setDC();
    int coinsWhileChanging = -1;
    player.datas.changeTogether([&] {
        player.datas.addCoin(-40);
        // Inner changes wait for the outer ones.
        player.datas.changeTogether([&] { player.datas.upgradeCue(0, CueTrait::Aim); });
        coinsWhileChanging = coinsOnDisk();
    });
    // The inner group has already ended by then, and must not have saved on its own.
    EXPECT_EQ(coinsWhileChanging, 100) << "saved before all was changed";
    EXPECT_EQ(coinsOnDisk(), 60);
    EXPECT_EQ(player.datas.coin(), 60);
    // Nothing changed, nothing saved; and the next change is saved at once again.
    player.datas.changeTogether([] {});
    player.datas.addCoin(5);
    EXPECT_EQ(coinsOnDisk(), 65);
}

TEST(Economy, CountsStopAtTheTopInsteadOfWrapping)
{
    // Each value starts at or just below the largest int, so plain addition would overflow, which
    // is undefined for signed numbers. All of them must stop at INT_MAX, the count of coins used
    // included.
    LoggedIn player(returning({{"coin", INT_MAX - 1}, {"wc", INT_MAX}, {"archs", {{"A6", INT_MAX - 1}}}}));
    player.datas.addCoin(500);
    EXPECT_EQ(player.datas.coin(), INT_MAX);
    player.datas.addCoin(-500);
    EXPECT_EQ(player.archs.archValue(ACH_USE_COIN), INT_MAX);
    player.profile.me().add(Stat::coinWon, 500);
    EXPECT_EQ(player.profile.me().coinWon(), INT_MAX);
}

TEST(Economy, OnlySingleUsesOfAnAidCount)
{
    LoggedIn player(returning());
    // 20 - 1 - 2 leaves 17, yet the uses count 1, because taking two at once is not counted. The
    // -1 on an empty stock of the other aid counts as a use and leaves the stock at 0.
    for (const int amount : {20, -1, -2})
        player.datas.addAim(amount);
    player.datas.addUnSnooker(-1);
    EXPECT_EQ(player.datas.aim(), 17);
    EXPECT_EQ(player.datas.unsnooker(), 0);
    EXPECT_EQ(player.archs.archValue(ACH_USE_AIM), 1);
    EXPECT_EQ(player.archs.archValue(ACH_USE_UNSNOOKER), 1);
}

TEST(Economy, TheRecordIsPostedOnlyWhenItHasChanged)
{
    LoggedIn player(returning({{"snooker", {{"tl", 4}, {"bb", 30}}}}));
    player.datas.setTrainingLevel(4);
    // 12 is below the stored best of 30 and the level is unchanged, so the record stays as it was
    // and nothing is posted.
    player.datas.setSnookerbb(12);
    player.datas.submitData();
    EXPECT_EQ(uploads(player), 0u);

    player.datas.setTrainingLevel(5);
    player.datas.submitData();
    player.datas.submitData();
    EXPECT_EQ(uploads(player), 1u);
    EXPECT_EQ(player.archs.archValue(ACH_TRAINNING), 5);
}

TEST(Economy, ThemesOfBothFamiliesAreCollectedOnceEach)
{
    LoggedIn player(returning());
    const Heard changed(player, &DataEventManager::tableChanged);
    // Theme 3 counts once per family: the second Pool one is a duplicate, the Snooker one is not.
    for (const auto family : {TableFamily::Pool, TableFamily::Pool, TableFamily::Snooker})
        player.datas.addTable(3, family);
    player.datas.setCt(TableFamily::Pool, 3);
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(player.archs.archValue(ACH_BUY_TABLE), 2);
    EXPECT_EQ(player.profile.me().table(SimType::Pool9), 3);
    EXPECT_EQ(player.profile.me().table(SimType::Snooker), 0);
}

TEST(Cues, AnUpgradeStartsFromTheShopRowAndReachesTheCueInUse)
{
    LoggedIn player(returning({{"cues", {57}}, {"cc", 57}}));
    // Taken before the upgrade, and it still has to show the new value afterwards.
    const PlayerData me = player.profile.me();
    // The price follows the square of the present value, 7, times 16000, which is 784000. The
    // upgrade then raises the value to 8.
    EXPECT_EQ(player.datas.cueUpgradeCost(57, CueTrait::Aim), 7 * 7 * 16000);
    player.datas.upgradeCue(57, CueTrait::Aim);
    EXPECT_EQ(me.cue(), (CueDef{.id = 57, .a = 8, .p = 6}));
}

TEST(Cues, ATrialEndsAfterThreeDaysWithOneNotice)
{
    Device device;
    LoggedIn borrower(returning(), device);
    borrower.datas.addTrialCue(7);
    EXPECT_EQ(borrower.datas.cc(), 7);
    EXPECT_EQ(borrower.archs.archValue(ACH_BUY_CUE), 0);
    // The trial is still valid one second before 72 hours and over at exactly 72.
    borrower.platform.clock.tick(72 * hourMs - 1000);
    EXPECT_TRUE(borrower.datas.validCue(7));
    borrower.platform.clock.tick(1000);
    EXPECT_FALSE(borrower.datas.validCue(7));

    // Beyond the 72 hours, so this login finds the trial expired and goes back to cue 0. The login
    // after it must not repeat the notice.
    device.time += 73 * 3'600'000;
    const LoggedIn told({}, device);
    EXPECT_EQ(told.datas.cc(), 0);
    EXPECT_THAT(told.notices, ElementsAre("Trial cue expired!"));
    EXPECT_TRUE(LoggedIn({}, device).notices.isEmpty());
}

TEST(Cues, BuyingTheTrialCueMakesItTheNewestForGood)
{
    // The trial began at time 0 and is long over. Buying cue 7 moves it to the end of the list and
    // makes it valid again. The next two calls concern cues already owned and change nothing,
    // hence the single signal.
    LoggedIn player(returning({{"cues", {12, 7, 30}}, {"trial", {{"c", 7}, {"t", 0}}}}));
    const Heard changed(player, &DataEventManager::cueChanged);
    player.datas.addCue(7);
    player.datas.addCue(12);
    player.datas.addTrialCue(30);
    EXPECT_THAT(player.datas.cues(), ElementsAre(12, 30, 7));
    EXPECT_EQ(player.datas.rData()["trial"], "done");
    EXPECT_TRUE(player.datas.validCue(7));
    EXPECT_EQ(player.archs.archValue(ACH_BUY_CUE), 3);
    EXPECT_EQ(changed.count, 1);
}

TEST(Privilege, ANewPurchaseReplacesTheTimeLeftWhichCountsDownInTwoUnits)
{
    LoggedIn player(returning());
    player.datas.buySuperme(30);
    EXPECT_FALSE(player.datas.boughtSM1());
    player.datas.buySuperme(7);
    EXPECT_EQ(player.datas.supermeLeft(), Text("7d ", "7天"));

    const double end = player.moth.ServerTime() + 7 * 24 * hourMs;
    const std::pair<double, const char*> countdown[] = {{53 * 3600 + 180, "2d 5h "},
                                                        {3660, "1h 1m "},
                                                        {3630, "1h "},
                                                        {425, "7m 5s "},
                                                        {59, "59s "},
                                                        {-1, ""}};
    for (const auto& [secondsLeft, text] : countdown) {
        // Moves the clock to `secondsLeft` before the end, so the rows must run downwards. 53
        // hours and 3 minutes show as two units, "2d 5h ", and 3630 seconds as "1h " because a
        // unit of 0 is left out.
        player.platform.clock.tick(end - player.moth.ServerTime() - secondsLeft * 1000);
        EXPECT_EQ(player.datas.supermeLeft().en, text);
        EXPECT_EQ(player.datas.superme(), secondsLeft > 0);
    }
}

TEST(Privilege, TheHighestVipLevelSetsTheRoomForFriends)
{
    EXPECT_EQ(LoggedIn(returning()).datas.getBuddyCapacity(), 10);
    // The levels are not stored in order; the 3 decides, wherever it stands.
    EXPECT_EQ(LoggedIn(returning({{"vip", {3, 1}}})).datas.getBuddyCapacity(), 100);
}

} // namespace
} // namespace brix::test
