/*
 * Checks what the robots aim at, where they put the cue ball and how they time their actions, then
 * lets them play whole games. The aiming tests use aimOf, which asks a new robot for its aim on a
 * staged table. In the full games a robot's actions are performed on its own table and on a
 * peer's, and after each shot the two must agree before and after judging. Chance is fixed or
 * seeded, so the runs repeat.
 */
#include "Staging.h"

#include "engine/robot/RobotBase.h"

#include <deque>

namespace brix {
namespace {

using namespace testing;
using Code = SimAction::Code;

struct Inbox final : IActionReceiver {
    void input(const SimAction& action) override { actions.push_back(action); }

    std::deque<SimAction> actions;
};

std::optional<Vec2> aimOf(SimType type, BallColor on, const Spots& spots)
{
    const auto table = makeSimulator(type);
    stage(*table, spots);
    table->state().colorRequired = on;
    Inbox inbox;
    // Chance that always gives 0.5 takes the luck out of the robot's choice. The result is empty
    // when the robot has no aim to offer.
    return makeRobot(*table, inbox, [] { return 0.5; })->guideCrossHairPos();
}

TEST(Robot, AtSnookerItTakesTheStraightestFreeRedAndTheDearestEasyColour)
{
    const Vec2 centre{0, 0};
    const auto snooker = [](BallColor on, const Spots& spots) { return aimOf(SimType::Snooker, on, spots); };
    const Vec2 below{0, 100};
    const Vec2 above{5, -100};
    // Ball 8 is in a straight line with the bottom middle pocket, so the aim is 20 px short of it,
    // at (0, 80). With ball 1 blocking that line at (0, 160) the robot turns to the red above. Of
    // two colours it takes the 6 over the 5, though the 5 is the straighter pot.
    EXPECT_THAT(snooker(BallColor::Red, {{0, centre}, {7, above}, {8, below}}), Optional(IsAt(0, 80)));
    EXPECT_LT(snooker(BallColor::Red, {{0, centre}, {7, above}, {8, below}, {1, {0, 160}}}).value().y, 0);
    EXPECT_LT(snooker(BallColor::Any, {{0, centre}, {6, above}, {5, below}}).value().y, 0);
    // The red at (0, 30) covers the pink, and at snooker no aim is offered then.
    EXPECT_EQ(snooker(BallColor::Pink, {{0, centre}, {5, {0, 150}}, {7, {0, 30}}}), std::nullopt);
}

TEST(Robot, AtPoolItPrefersAStraightPotAndElseJustHitsTheBall)
{
    using enum BallColor;
    const Vec2 centre{0, 0};
    const Vec2 inLineWithCorner{215, 95};
    // The contact point is 24 px short of the ball, two pool ball radii, on the line from the cue
    // ball.
    const Vec2 ghost = inLineWithCorner * (1 - 24 / inLineWithCorner.length());
    EXPECT_THAT(aimOf(SimType::Pool8, Any, {{0, centre}, {1, {-400, 150}}, {9, inLineWithCorner}}),
                Optional(IsAt(ghost.x, ghost.y)));
    EXPECT_EQ(aimOf(SimType::Pool8, Any, {{0, centre}, {8, inLineWithCorner}}), std::nullopt);
    // Ball 2 blocks the way, yet the aim is the centre of ball 1 itself: with nothing to pot, the
    // robot at pool just shoots at the ball on. Only when that ball is off the table is there no
    // aim.
    EXPECT_THAT(aimOf(SimType::Pool9, Ball1, {{0, centre}, {1, {0, 150}}, {2, {0, 30}}}),
                Optional(IsAt(0, 150)));
    EXPECT_EQ(aimOf(SimType::Pool9, Ball1, {{0, centre}, {2, {0, 30}}}), std::nullopt);
}

TEST(Robot, PutsTheCueBallDownClearOfOtherBalls)
{
    SimSnooker table;
    table.run();
    const Chance chance = seededChance(1);
    EXPECT_TRUE((Box{{-338, -32}, {-328, -27}}.contains(table.getSimBallPlace(chance))));
    // The spot lies in the middle of the box the robot normally uses. No point of the box is 20 px
    // away from it, so the robot has to look outside.
    const Vec2 inTheWay{-333, -30};
    moveBalls(table, {{7, inTheWay}});
    const Vec2 spot = table.getSimBallPlace(chance);
    EXPECT_TRUE(table.canPlaceCueBall(spot));
    EXPECT_GE(distance(spot, inTheWay), 20);
}

TEST(Robot, LooksAtTheTableFirstAndFallsSilentWhenStopped)
{
    SimPool8 table;
    table.run();
    Inbox inbox;
    const auto robot = makeRobot(table, inbox, [] { return 0.5; });
    for (int frame = 0; frame < 150; ++frame) {
        // The check runs before the update, so it covers the first 149 updates, and what the last
        // one sends shows only in the final expectation. Calling startAction in every frame must
        // not start the wait afresh.
        EXPECT_THAT(inbox.actions, IsEmpty());
        robot->startAction();
        robot->update();
    }
    robot->stopAction();
    for (int frame = 0; frame < 300; ++frame)
        robot->update();
    EXPECT_THAT(inbox.actions, ElementsAre(Field(&SimAction::t, Code::PlaceBall)));
}

/// Robots play on one table, and every action also goes to a peer's, which spends no frames waiting.
class RobotGame : public TestWithParam<SimType> {
protected:
    void playShot()
    {
        robot->startAction();
        for (int frame = 0; !table->state().isTurnOver(); ++frame) {
            // Stops a robot that never plays from hanging the test: the limit is 120 seconds of
            // frames.
            ASSERT_LT(frame, 120 * Const::framesPerSecond) << "the robot never finished its shot";
            // The table has nothing to do while the robot only thinks.
            if (table->state().isSettingPower() || table->state().isInturn())
                table->update();
            robot->update();
            // Taking the whole queue out leaves the inbox empty, so each action is performed
            // exactly once on each table.
            for (const SimAction& action : std::exchange(inbox.actions, {})) {
                ASSERT_TRUE(table->perform(action) && peer->perform(action));
                if (action.t == Code::Strike) {
                    EXPECT_THAT(action.numbers()->y, AllOf(Gt(1500), Lt(3000)));
                }
            }
        }
        // The peer was given the strike but no frames, so it now plays the shot to its end in one
        // go.
        while (peer->state().isInturn())
            peer->update();
    }

    void judgeOnBothTables()
    {
        // The balls are compared before any judging, so a difference in the physics is not
        // mistaken for one in the rules. The robot's table then judges by itself, while the peer
        // gets its verdict through the Adjust action and must reach the same foul and state.
        ASSERT_EQ(peer->activeBallsDesc(), table->activeBallsDesc());
        table->applyRule();
        ASSERT_TRUE(peer->perform({Code::Adjust, table->activeBallsDesc(), table->pottedBallsDesc()}));
        ASSERT_EQ(peer->cueBall().hittedBalls(), table->cueBall().hittedBalls());
        for (const BallBase* ball : table->allBalls())
            ASSERT_EQ(peer->getBallByIndex(ball->index())->hittedWall(), ball->hittedWall());
        ASSERT_EQ(peer->state().foul, table->state().foul);
        ASSERT_EQ(peer->state().state, table->state().state);
    }

    /// The 8-ball session's share of the rules: the incoming player has the other group.
    void changeGroups()
    {
        // A reference, so the assignment further down changes the table's own ball on.
        BallColor& on = table->state().colorRequired;
        // The group is remembered, because once the black is on the colour no longer tells whose
        // group it was.
        if (on == BallColor::Solid || on == BallColor::Strip)
            group = on;
        if (!group || !table->state().endOfBreak)
            return;
        group = group == BallColor::Solid ? BallColor::Strip : BallColor::Solid;
        // If the solids' player ends a visit, the strips are on next, or the black if no strip is
        // left.
        on = std::ranges::count(table->allBalls(), *group, &BallBase::color) > 0 ? *group : BallColor::Black;
        peer->state().colorRequired = on;
    }

    std::unique_ptr<ISimulator> table = makeSimulator(GetParam());
    std::unique_ptr<ISimulator> peer = makeSimulator(GetParam());
    Inbox inbox;
    // Declared after the table and the inbox it is built from, so they exist before it and are
    // destroyed after it.
    std::unique_ptr<RobotBase> robot = makeRobot(*table, inbox, seededChance(7));
    std::optional<BallColor> group;
};

TEST_P(RobotGame, IsPlayedToTheEndWithThePeerInStep)
{
    table->run();
    peer->run();
    for (int shot = 0; shot < 400; ++shot) {
        // A fatal failure in a helper only leaves that helper, so without this wrapper the loop
        // would go on with tables out of step.
        ASSERT_NO_FATAL_FAILURE(playShot());
        ASSERT_NO_FATAL_FAILURE(judgeOnBothTables());
        // Once judged, a game that goes on is still in the turn-over state, so anything else means
        // it has ended.
        if (!table->state().isTurnOver())
            return;
        // Reads endOfBreak, so it has to come before resetTurn starts the next turn.
        changeGroups();
        table->resetTurn();
        peer->resetTurn();
    }
    FAIL() << "the game never ended";
}

// Names each run after its game instead of a number.
INSTANTIATE_TEST_SUITE_P(Robot, RobotGame, ValuesIn(allSimTypes),
                         [](const auto& test) { return std::string{toWord(test.param)}; });

} // namespace
} // namespace brix
