/*
 * Checks how a finished match pays a player and how records from elsewhere are read. match()
 * builds a result around the logged-in player's own record, a test calls onMatchWin or onMatchLost
 * on a PlayerData, and the effect is looked up in the player's data, statistics and achievements.
 * A PlayerData works as a handle: a plain copy still points at the same record, while a trip
 * through Base64 gives a separate one.
 */
#include "profile/IMatchResult.h"
#include "profile/LoggedIn.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

using enum PvpMode;
using enum SimType;

// The me side is the player's own record, so settling through it shows up in player.datas and
// player.archs; the opponent carries little more than an id.
IMatchResult match(LoggedIn& player, SimType game, PvpMode mode)
{
    return {game, mode, player.profile.me(), PlayerData::fromObject({{"v", 2}, {"id", "bob"}}, player.moth)};
}

TEST(Settlement, AWinPaysByGameModeFeatAndVipLevel)
{
    const struct {
        SimType game;
        PvpMode mode;
        // Null stands for a plain win. break100 lifts the Snooker Novice win from 270 coins to
        // 351, which is 1.3 times as much.
        bool IMatchResult::*feat;
        std::vector<int> vip;
        int coin, score;
    } cases[] = {
        {Snooker, Novice, nullptr, {}, 270, 3},
        {Snooker, Novice, &IMatchResult::break100, {}, 351, 4},
        {Snooker, Expert, &IMatchResult::break147, {}, 22500, 23},
        {Pool8, Regular, &IMatchResult::clearance, {}, 1040, 5},
        {Pool8, Hardcore, &IMatchResult::clearance, {1}, 104000, 42},
        {Pool9, Friend, &IMatchResult::clearance, {1}, 36400, 13},
        {Pool9, Novice, nullptr, {3, 2}, 210, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.coin);
        // At level 50 even the largest award here, 42 points, completes no level, so exp() can be
        // compared with the score directly.
        LoggedIn player(returning({{"level", 50}, {"vip", test.vip}}));
        IMatchResult result = match(player, test.game, test.mode);
        if (test.feat)
            result.*test.feat = true;

        const MatchReward reward = result.me.onMatchWin(result);
        EXPECT_EQ(reward.coin, test.coin);
        EXPECT_EQ(reward.score, test.score);
        EXPECT_EQ(reward.clearance, result.break147 || result.clearance);
        EXPECT_EQ(player.datas.coin(), test.coin);
        EXPECT_EQ(player.datas.exp(), test.score);
        EXPECT_EQ(result.me.get(statsOf(test.game).win), 1);
        // A Snooker win leaves that game's score statistic at 0, while a pool win adds its points
        // to it.
        EXPECT_EQ(result.me.get(statsOf(test.game).score), test.game == Snooker ? 0 : test.score);
        EXPECT_EQ(player.archs.archValue(ACH_WIN_COIN), test.coin);
        EXPECT_EQ(player.archs.archValue(ACH_HARDCORE), test.mode == Hardcore);
        EXPECT_EQ(player.archs.archValue(ACH_DAILY_POOL_WIN), test.game != Snooker);
    }
}

TEST(Settlement, ALossStillEarnsAPointAndIsSaved)
{
    const Device device;
    LoggedIn player(returning({{"level", 50}}), device);
    PlayerData me = player.profile.me();
    EXPECT_EQ(me.onMatchLost(match(player, Pool9, Novice)).score, 1);
    EXPECT_EQ(me.onMatchLost(match(player, Pool8, Friend)).score, 2);
    EXPECT_EQ(me.onMatchLost(match(player, Snooker, Hardcore)).score, 5);

    // A second login on the same device reads back the sum of the three losses: 1 + 2 + 5 = 8.
    const LoggedIn later({}, device);
    EXPECT_EQ(later.datas.exp(), 8);
    EXPECT_EQ(later.archs.archValue(ACH_P2PLOST_POOL8), 1);
}

TEST(Settlement, ExperienceCarriesIntoTheNextLevel)
{
    LoggedIn player(returning({{"level", 19}, {"exp", 50}, {"archs", {{"A2", 19}}}}));
    EXPECT_TRUE(player.profile.me().onMatchWin(match(player, Snooker, Friend)).levelUp);
    EXPECT_EQ(player.datas.level(), 20);
    EXPECT_EQ(player.datas.exp(), 8);
    EXPECT_TRUE(player.notices.contains("New mode unlocked!"));
}

TEST(Settlement, ACopyOfThePlayersRecordEarnsOnlyForItself)
{
    LoggedIn player;
    const Json before = player.datas.rData();
    IMatchResult result = match(player, Snooker, Regular);
    result.op = *PlayerData::fromBase64(result.me.toBase64(), player.moth);
    result.break147 = true;
    // The ids are equal, so an id alone cannot tell the copy from the player's own record.
    ASSERT_EQ(result.op.id(), result.me.id());

    PlayerData handle = result.op;
    EXPECT_EQ(handle.onMatchWin(result).coin, 900);
    EXPECT_EQ(result.op.dat()["coin"], 900);
    EXPECT_EQ(player.datas.rData(), before);
    EXPECT_TRUE(handle == result.op && handle != result.me);
}

TEST(PlayerData, FoulsLowerTheSnookerScoreButNotItsAchievement)
{
    LoggedIn player;
    PlayerData me = player.profile.me();
    me.add(Stat::snooker_score, 3);
    me.add(Stat::snooker_score, -7);
    EXPECT_EQ(me.get(Stat::snooker_score), -4);
    // The achievement takes the 3 and ignores the -7, while the statistic takes both and goes
    // negative.
    EXPECT_EQ(player.archs.archValue(ACH_POT_POINTS), 3);
}

TEST(PlayerData, AnyRecordFromAPeerCanBeShownAndSettled)
{
    LoggedIn player;
    EXPECT_EQ(PlayerData::fromObject({}, player.moth).name(), "error");

    // Each text is valid JSON of the wrong shape: an array for an object, wrong types in fields,
    // or numbers far out of range.
    for (const char* text :
         {"[1]", R"({"cues":7, "diamond":[], "A1":{}, "level":"x", "vip":{}})",
          R"({"v":2, "level":0, "exp":1e99, "pool":[], "country":{}, "cc":-3})",
          R"({"v":2, "level":1e99, "exp":1e99, "cc":1, "cues":[1], "cue1":{"a":-1, "p":1e9}})"}) {
        SCOPED_TRACE(text);
        PlayerData peer = PlayerData::fromObject(Json::parse(text), player.moth);
        peer.onMatchWin(match(player, Pool8, Novice));
        EXPECT_EQ(peer.get(Stat::pool8_win), 1);
        EXPECT_GE(peer.level(), 1);
        EXPECT_EQ(peer.country(), "US");
        // The cue must come out with the id and levels of a row in the shop's table, so the levels
        // -1 and 1e9 in the last text do not survive.
        const CueRow& row = ShopConfig::getCueDefine(peer.cue().id);
        EXPECT_EQ(peer.cue(), (CueDef{row.id, row.alvl, row.plvl}));
    }
}

} // namespace
} // namespace brix::test
