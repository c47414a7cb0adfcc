/*
 * Drives the timed pool training through its HUD, its table and its result screen, and compares
 * what they show with worked figures. The scoring tests feed pots and misses straight into a HUD
 * and advance its clock by hand, a second being Clock::frameRate calls. The table tests go in from
 * the main menu and shoot real balls, so the simulator's events reach the HUD by the game's own
 * path. The last test opens the result screen directly with a made-up result, to check payment and
 * best score.
 */
#include "driver/Game.h"
#include "engine/sim/Const.h"
#include "play/hud/PoolTrainingHud.h"
#include "play/training/PoolTraining.h"
#include "ui/screen/MainMenu.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

void runClock(PoolTrainingHud& hud, int seconds)
{
    for (int frame = 0; frame < seconds * Clock::frameRate; ++frame)
        hud.updateClock();
}

TEST(QuickFireScoring, FollowsPotsMissesAndTheCueBall)
{
    // The rows fit 10 seconds a pot on rack 1 and 10 more on each fifth of a run: ten pots, a miss
    // and a pot add 110 + 20, so 1:40 becomes 3:50. Each five in a run raise the multiplier by 0.5
    // up to 4.0x, which gives 5 x 100 + 5 x 150 + 150 = 1400. With "oow" the clock ends 30 below
    // 1:40, so the two pots' 20 seconds are gone as well.
    struct Case {
        int rack;
        /// An object ball drops (o), the cue ball drops (w), a shot pots nothing (-).
        std::string events;
        /// The clock after twenty seconds, when it would show 1:40 without them; the score; the multiplier.
        const char* shown;
        int longestRun;
    };
    const Case cases[] = {
        {1, "ooooo", "2:40 500 1.5x", 5},
        {1, "ooo-oo", "2:30 500 1.0x", 3},
        {1, std::string(10, 'o') + "-o", "3:50 1400 1.5x", 10},
        {1, std::string(35, 'o'), "8:40 8750 4.0x", 35},
        {1, "oow", "1:10 200 1.0x", 2},
        {1, "ww", "1:10 0 1.0x", 0},
        {1, "ooooowo", "1:20 600 1.0x", 5},
        {11, "o", "1:40 100 1.0x", 1},
        {13, "o", "1:38 100 1.0x", 1},
    };
    Game game;
    for (const auto& [rack, events, shown, longestRun] : cases) {
        // The labels are looked up by name across the game, so each case opens its own HUD and
        // removes it before the next.
        PoolTrainingHud& hud = game.services().open<PoolTrainingHud>();
        hud.updateTurn(false, rack);
        for (const char event : events)
            event == '-' ? hud.updateTurn(true, rack) : hud.updatePotted(event == 'w' ? 0 : 7);
        runClock(hud, 20);
        EXPECT_EQ(game.text("t") + ' ' + game.text("sc") + ' ' + game.text("m"), shown) << events;
        EXPECT_EQ(hud.getResult().maxcombo, longestRun) << events;
        hud.remove();
    }
}

TEST(QuickFireScoring, APenaltyThatEmptiesTheClockEndsTheGameAtTheNextSecond)
{
    Game game;
    PoolTrainingHud& hud = game.services().open<PoolTrainingHud>();
    // The clock starts at 120 seconds, so 111 leave nine, less than the cue ball's penalty takes.
    runClock(hud, 111);
    EXPECT_EQ(game.text("t"), "0:09");
    hud.updatePotted(0);
    for (int frame = 1; frame < Clock::frameRate; ++frame)
        hud.updateClock();
    EXPECT_EQ(game.text("t"), "0:00");
    EXPECT_FALSE(hud.timeUp());
    hud.updateClock();
    EXPECT_TRUE(hud.timeUp());
    // Counts seconds played, 111 + 1; the seconds lost to the penalty are not in it.
    EXPECT_EQ(hud.getResult().elapse, 112);
}

TEST(QuickFireTable, AnyBallCountsAndTheLastButOneBringsANewRack)
{
    Game game;
    ISimulator& table = game.tap("a3").settle().tap("m1").waitFor<PoolTraining>().getSimulator();
    game.settle();
    const auto shootAtTheMiddlePocket = [&](double impulse) {
        const Vec2 white = toMetres(Vec2{0, 120});
        table.placeCueBall(white.x, white.y);
        table.strike(180, impulse);
        game.runUntil([&] { return !table.state().isInturn(); });
    };
    // Leaves balls 1 and 9, so that potting the 9 is the pot that leaves one object ball.
    for (int number = 2; number <= 8; ++number)
        table.removeBall(*table.getBallByIndex(number));
    table.respotBall(*table.getBallByIndex(9), toMetres(Vec2{0, 190}));

    shootAtTheMiddlePocket(300);
    EXPECT_EQ(game.text("sc"), "100");
    EXPECT_EQ(game.find<BallRack>()->balls(), std::vector{9});
    EXPECT_EQ(game.text("PoolTrainingHud.rack"), "2");
    EXPECT_EQ(table.allBalls().size(), 10);
    EXPECT_EQ(table.state().colorRequired, BallColor::Any);

    // Nothing stands before the pocket now, so the cue ball itself drops: it has to be placed
    // again and the row of potted balls is emptied.
    shootAtTheMiddlePocket(300);
    EXPECT_TRUE(table.state().isWaitingPlace());
    EXPECT_TRUE(game.find<BallRack>()->balls().empty());
}

TEST(QuickFireTable, AQuitQuestionOvertakenByTheClockCannotCostTheResult)
{
    Game game;
    game.tap("a2").settle().tap("m1").waitFor<PoolTraining>();
    // The question stays open while the clock runs its 120 seconds out; its OK is tapped only once
    // the closing effect is up.
    game.settle().tap("btnQuit").runUntil([&] { return game.has("EffInGame"); }, 121);
    game.tap("btnOk").waitFor<PoolTrainingEnd>();
    EXPECT_EQ(game.text("time"), "120\"");
    // No shot was played, so the average has to cope with a count of zero.
    EXPECT_EQ(game.text("avgtime"), "0\"");
    EXPECT_EQ(game.settle().tap("continueButton").waitFor<PoolTraining>().getSimulator().simType(),
              SimType::Pool8);
}

TEST(QuickFireResultScreen, PaysOnceAndKeepsTheBestScore)
{
    Game game({.record = {{"coin", 0}}});
    for (const int score : {1599, 99}) {
        // The old menu goes first, so that the wait for a MainMenu below can only be met by a new
        // one.
        game.find<MainMenu>()->deleteMe();
        game.services().open<PoolTrainingEnd>(SimType::Pool9,
                                              QuickFireResult{.score = score, .shots = 20, .elapse = 187});
        // 187 seconds over 20 shots are 9.35, shown without the fraction.
        EXPECT_EQ(game.text("avgtime"), "9\"");
        game.runFrames(10).tap("continueButton").settle();
        ASSERT_TRUE(game.has("PoolTrainingEnd")) << "the button answers only once the screen has arrived";

        game.tap("btnBack").tap("continueButton").waitFor<MainMenu>();
        // 1599 points pay 15 coins and 99 pay none, so the sum is 15 after both rounds, though two
        // buttons are tapped on the way out.
        EXPECT_EQ(game.record().coin(), 15);
        EXPECT_EQ(game.services().profile.archs.archValue(ACH_INFINITY_POOL), 1599);
    }
}

} // namespace
} // namespace brix::test
