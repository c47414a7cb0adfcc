/*
 * Checks how achievements move on, are announced and are paid. Most tests load a record through
 * withArchs, which makes the login itself do the daily and repair work, then feed in values and
 * claim rewards. In the records a key such as `A29` holds a value and `A29_s` its stage. Results
 * are read from the achievements, the purse and the collected notices.
 */
#include "profile/LoggedIn.h"

#include <gmock/gmock.h>

namespace brix::test {
namespace {

using testing::ElementsAre;

// The `daily` count of 2 is there so that a reset to 0 on a new day can be seen.
Json withArchs(const Json& archs, double hoursAgo = 1)
{
    return returning({{"archs", archs}, {"daily", 2}}, hoursAgo);
}

TEST(Achievements, ANewPlayerStartsAStreakAndHasTwoGiftsWaiting)
{
    LoggedIn player;
    EXPECT_EQ(player.archs.archValue(ACH_LOGIN), 1);
    EXPECT_EQ(player.archs.takeBonus(), Bonus::Newbie);
    EXPECT_EQ(player.archs.takeBonus(), Bonus::Trial);
    EXPECT_FALSE(player.archs.takeBonus());

    // A finished trial or a cue already owned leaves a returning player no gift.
    EXPECT_TRUE(LoggedIn(returning({{"trial", "done"}})).archs.bounsList().empty());
    EXPECT_TRUE(LoggedIn(returning({{"cues", {5}}})).archs.bounsList().empty());
}

TEST(Achievements, TheStreakFollowsTheDaysAway)
{
    // The streak is counted from a stored anchor, not from the last visit. After 30 hours one day
    // is added and the anchor moves on by 24, so it lies 6 hours back. At 24 hours nothing changes
    // yet, up to 48 the streak grows by one, and at 49 it starts again at 1 with the anchor set to
    // now.
    const struct {
        double hoursAway;
        int streakBefore, streak, stage;
        double anchorHoursAgo;
    } cases[] = {
        {24, 2, 2, 1, 24}, {30, 2, 3, 1, 6}, {48, 3, 4, 2, 24}, {30, 7, 8, 3, 6}, {49, 20, 1, 1, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.hoursAway << " h after day " << test.streakBefore);
        // A shade less, because the load itself takes a frame.
        const double hoursAgo = test.hoursAway - 0.001;
        const LoggedIn player(withArchs({{"A17", test.streakBefore}, {"A29", 6}, {"A29_s", 2}}, hoursAgo));
        const bool newDay = test.hoursAway > 24;
        EXPECT_EQ(player.archs.archValue(ACH_LOGIN), test.streak);
        EXPECT_EQ(player.archs.archStage(ACH_LOGIN), test.stage);
        EXPECT_EQ(player.notices.contains("Continou login"), test.streak == 3);
        EXPECT_EQ(player.datas.daily(), newDay ? 0 : 2);
        // Daily achievements go back to stage 1 with the new day, even from a later stage.
        EXPECT_EQ(player.archs.archStage(ACH_DAILY_SNOOKER_WIN), newDay ? 1 : 2);
        const double anchor = player.datas.rData()["prevLogin"];
        EXPECT_NEAR((player.moth.ServerTime() - anchor) / 3'600'000, test.anchorHoursAgo, 0.01);
    }
}

TEST(Achievements, TheStreaksLastRewardWaitsAndThenStartsItOver)
{
    // 30 hours away is a new day, and still the reward must be there to claim. Claiming it puts
    // the value at 0 and the stage at 1, whereas the training achievement below ends as finished.
    LoggedIn player(withArchs({{"A17", 30}, {"A17_s", 3}}, 30));
    player.archs.claimReward(ACH_LOGIN);
    EXPECT_EQ(player.datas.cash(), 5);
    EXPECT_EQ(player.archs.archValue(ACH_LOGIN), 0);
    EXPECT_EQ(player.archs.archStage(ACH_LOGIN), 1);
}

TEST(Achievements, EachStageIsAnnouncedAndPaidOnce)
{
    // Both daily wins are stored as made, because a missing one would turn anyArchReached on by
    // itself.
    LoggedIn player(withArchs({{"A29", 1}, {"A30", 1}}));
    player.archs.setArchByValue(ACH_TRAINNING, 4);
    player.archs.claimReward(ACH_TRAINNING);
    EXPECT_EQ(player.datas.coin(), 0);
    EXPECT_FALSE(player.archs.anyArchReached());

    // A value of 12 covers all three stages, but there is a single notice. The 3 that follows must
    // not lower the value, or the claims below would pay nothing, as with the 4 above.
    for (const int value : {5, 12, 3})
        player.archs.setArchByValue(ACH_TRAINNING, value);
    EXPECT_THAT(player.notices, ElementsAre("Training"));
    EXPECT_TRUE(player.archs.anyArchReached());

    // Two claims more than there are stages; the extra ones must pay nothing.
    for (int claim = 0; claim < 5; ++claim)
        player.archs.claimReward(ACH_TRAINNING);
    EXPECT_EQ(player.datas.coin(), 500 + 1000 + 3000);
    EXPECT_EQ(player.archs.archStage(ACH_TRAINNING), ArchManager::finishedStage);
    EXPECT_FALSE(player.archs.anyArchReached());
}

TEST(Achievements, TheBadgeShowsUntilBothDailyWinsAreMade)
{
    EXPECT_TRUE(LoggedIn(withArchs({{"A29", 1}, {"A30", 0}})).archs.anyArchReached());
}

TEST(Achievements, LoginRepairsStagesAndFoldsInTheRetiredOne)
{
    // Stored stages and values disagree here, and loading has to bring them into line before
    // anything is claimed. With 25000 in A27 and 50000 in A28 the result is 50000, but an A27 of 0
    // gives 0 although A28 still holds 50000.
    const LoggedIn player(withArchs({{"A1", 10},
                                     {"A1_s", 1},
                                     {"A3", 50},
                                     {"A3_s", 3},
                                     {"A4", 18},
                                     {"A4_s", 4},
                                     {"A27", 25000},
                                     {"A28", 50000}}));
    EXPECT_EQ(player.archs.archStage(ACH_TRAINNING), 3);
    EXPECT_TRUE(player.archs.isClaimable(ACH_BUY_CUE));
    EXPECT_FALSE(player.archs.isClaimable(ACH_BUY_TABLE));
    EXPECT_EQ(player.archs.archValue(ACH_INFINITY_POOL), 50000);

    EXPECT_EQ(LoggedIn(withArchs({{"A27", 0}, {"A28", 50000}})).archs.archValue(ACH_INFINITY_POOL), 0);
}

TEST(Achievements, AnUnlockIsAnnouncedOnlyWhenItsLevelIsSteppedOnto)
{
    // The record starts below all five values. One call of the five may announce, and the repeated
    // 25 must not do so again.
    LoggedIn player(withArchs({{"A2", 18}}));
    for (const int level : {20, 24, 25, 25, 26})
        player.archs.setArchByValue(ACH_LEVEL, level);
    EXPECT_THAT(player.notices, ElementsAre("Play with friends unlocked!"));
}

} // namespace
} // namespace brix::test
