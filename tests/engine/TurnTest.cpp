/*
 * Drives turns through the table's mouse and frame calls and checks what the session is told, and
 * when. The Turn fixture is itself the table's listener, so one log holds the callbacks in their
 * order. The remaining tests hand a table the texts a peer would send, which must be taken over or
 * refused as a whole, and check that actions keep their numbers when written as text.
 */
#include "Staging.h"

namespace brix {
namespace {

using namespace testing;
using Code = SimAction::Code;

/// A running snooker table that notes each callback with the turn state in which it came.
struct Turn : Test, ISimListener {
    void onTurnOver() override { note("over"); }
    void onStrike(double, double impulse) override
    {
        struckWith = impulse;
        note("strike");
    }
    void onPowerDown() override { note("power"); }
    void onCancelPower() override { note("cancel"); }
    void onWaitingPlace() override { note("hand"); }
    void onStartCross() override { note("placed"); }
    void onBallPotted(const BallBase&) override { note("potted"); }
    void note(const std::string& call)
    {
        // The number is read during the callback, so it shows whether the state changes before or
        // after the session is told.
        calls.push_back(call + std::to_string(static_cast<int>(table.state().state)));
    }

    // Each point gets a frame of its own, since the table follows the pointer in update. The first
    // point is where the press lands and moves nothing in hand; only the way from there to the
    // later points counts.
    void drag(std::initializer_list<Vec2> points)
    {
        table.onMouseDown(false);
        for (const Vec2 point : points) {
            table.setPointer(point);
            table.update();
        }
        table.onMouseUp(false);
        table.update();
    }

    // The table is built before calls, so a callback from its constructor would reach a vector
    // that does not exist yet.
    SimSnooker table{{.listener = this}};
    std::vector<std::string> calls;
    double struckWith = 0;
};

TEST_F(Turn, AShotFromHandToHandTellsTheSessionInOrder)
{
    table.run();
    EXPECT_EQ(table.placeArea(), PlaceArea::D);
    drag({{0, 0}, {10, 0}});
    EXPECT_EQ(table.placeArea(), PlaceArea::None);
    table.update();
    drag({{-456, -216}});
    table.onMouseDown(true);
    // Releasing with false drops the shot, while true further down plays it.
    table.onMouseUp(false);
    table.onMouseDown(true);
    // 54 frames are the upward half of the power swing, so the release comes at full power.
    runFrames(table, 54);
    table.onMouseUp(true);
    EXPECT_DOUBLE_EQ(struckWith, 3100);
    EXPECT_FALSE(table.cue().cueVisible());
    runFrames(table, 100);
    table.applyRule();
    table.resetTurn();
    // "hand4" has the number of "over4": the session hears of the ball in hand before the state
    // leaves the finished turn.
    EXPECT_THAT(calls, ElementsAre("hand0", "placed0", "power1", "cancel2", "power1", "strike2", "potted3",
                                   "over4", "hand4"));
    EXPECT_TRUE(table.cueBall().inHand());
    EXPECT_EQ(table.cueBall().alpha(), 1);
}

TEST_F(Turn, TheBallInHandGoesDownOnlyInsideTheAreaAndClearOfOthers)
{
    table.run();
    drag({{0, 0}, {100, 0}});
    EXPECT_THAT(table.cueBall().position(), IsAt(-238, -32));
    EXPECT_EQ(table.cueBall().alpha(), 0.5);
    // A drag is relative: -78 and 32 take the ball from (-238, -32) to (-316, 0). The brown at x =
    // -296.8 is then 19.2 px away, less than the 20 px of two radii.
    drag({{500, 0}, {500 - 78, 32}});
    EXPECT_TRUE(table.state().isWaitingPlace()) << "19.2 px from the brown";
    // Another 0.8 px makes the distance exactly 20, which is enough.
    drag({{0, 0}, {-0.8, 0}});
    EXPECT_TRUE(table.state().isUpdateCrossHair());
    EXPECT_THAT(table.cueBall().position(), IsAt(-316.8, 0));
}

TEST_F(Turn, ADragCutShortByTheShotClockPlacesNothing)
{
    table.run();
    table.onMouseDown(false);
    runFrames(table, 3);
    // Switching input off must end the drag for good; otherwise the pointer set after switching it
    // on again would still pull the ball.
    table.setInputOn(false);
    table.setInputOn(true);
    table.setPointer({5, 5});
    runFrames(table, 3);
    EXPECT_TRUE(table.state().isWaitingPlace());
    EXPECT_THAT(table.cueBall().position(), IsAt(-338, -32));
}

TEST_F(Turn, TheFirstPressPointsTheCueAndLaterOnesTurnIt)
{
    stage(table, {{0, {0, 0}}});
    drag({{0, 100}});
    // Straight down is 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(table.cue().rotation()), 180, 1e-9);
    EXPECT_THAT(table.crossHair(), IsAt(0, 2000));
    // From (50, 0) to (50, 50) the pointer turns 45 degrees round the cue ball, and 180 + 45 = 225
    // is the same as -135.
    drag({{50, 0}, {50, 50}});
    EXPECT_NEAR(table.cue().rotation(), -135, 1e-9);
}

TEST_F(Turn, FineAdjustMovesTheGhostBallASixtiethOfARadiusAFrame)
{
    stage(table, {{0, {0, 0}}, {7, {220, 0}}});
    runFrames(table, 2);
    ASSERT_TRUE(table.adjustPanel().visible());
    table.adjustPanel().press(AdjustType::Left);
    // A sixtieth of the 10 px radius for 6 frames makes 1 px. The three frames after the release
    // must add nothing.
    runFrames(table, 6);
    table.onMouseUp(false);
    runFrames(table, 3);
    EXPECT_NEAR(table.guider().drawing().ghost->centre.y, -1, 1e-3);
    table.setTunning(false);
    table.update();
    EXPECT_FALSE(table.adjustPanel().visible());
}

TEST_F(Turn, ThePowerSwingsIn108FramesWithEveryCue)
{
    table.run(false);
    for (const int power : {1, 6, 11}) {
        table.setupCue({.p = power});
        table.onMouseDown(true);
        runFrames(table, 53);
        EXPECT_LT(table.cue().powerFraction(), 1);
        table.update();
        EXPECT_DOUBLE_EQ(table.cue().impulseAmount(), 3000 + 100 * power);
        EXPECT_DOUBLE_EQ(table.cue().drawBack(), 90);
        // From the peak another 54 frames lead down to the least impulse, and the frame after that
        // rises again. The peaks are 3100, 3600 and 4100, yet the timing stays the same.
        runFrames(table, 54);
        EXPECT_DOUBLE_EQ(table.cue().impulseAmount(), 150);
        table.update();
        EXPECT_GT(table.cue().powerFraction(), 0);
        table.onMouseUp(false);
    }
}

TEST_F(Turn, NothingMovesBeforeRunOrAfterDestroy)
{
    table.strike(90, 3000);
    table.update();
    table.destroy();
    table.run(false);
    table.update();
    // The cue ball can still be asked for its place after destroy, though the list of balls is
    // empty.
    EXPECT_THAT(table.cueBall().position(), IsAt(-338, -32));
    EXPECT_THAT(table.allBalls(), IsEmpty());
}

TEST_F(Turn, AStrikeWithTheBallStillInHandLeavesItInHand)
{
    table.run();
    shoot(table, 90, 3000);
    table.applyRule();
    table.resetTurn();
    EXPECT_TRUE(table.state().isWaitingPlace());
}

TEST(PeerTable, TakesOverThePeersPotsAndPositions)
{
    SimPool8 table;
    pretendShot(table, 1, "[3,12,5]");
    // The peer's list replaces the local pots, so 3 and 12 return to the table. Positions come in
    // tenths of the pixel scale, -20.5 becoming -205, and the unknown balls 77 and 99 are passed
    // over.
    ASSERT_TRUE(table.reArrange(R"(["3,1.5,-2","12,-20.5,3.25","77,0,0"])", "[0,14,5,8,99]"));
    EXPECT_THAT(indexesOf(table.inBalls()), ElementsAre(0, 14, 5, 8));
    EXPECT_THAT(positionOf(table, 12), IsAt(-205, 32.5));
    EXPECT_TRUE(table.getBallByIndex(3)->active());
    EXPECT_FALSE(table.getBallByIndex(14)->active());
    EXPECT_THAT(table.getInBallsByColor(BallColor::Solid), ElementsAre(5));
    EXPECT_THAT(table.getInBallsByColor(BallColor::Strip), ElementsAre(14));
    EXPECT_THAT(table.getInBallsByColor(BallColor::Black), IsEmpty());
}

TEST(PeerTable, RefusesMalformedTextsWhole)
{
    SimPool9 table;
    // Each bad entry follows a good one for ball 1. Had the text been applied piece by piece, ball
    // 1 would have left (180, 0) for the centre.
    for (const std::string entry : {"7", R"("2,0")", R"("2,0,0,0")", R"("x,0,0")", R"("-2,0,0")",
                                    R"("2,nan,0")", R"("2,0,1e999")", R"("2,45.1,0")", R"("2,0,-21.1")", "{"})
        EXPECT_FALSE(table.reArrange(R"(["1,0,0",)" + entry + "]", "[3]")) << entry;
    for (const char* potted : {"", "{}", "[3,\"4\"]", "[3,4.5]", "[3,1e30]"})
        EXPECT_FALSE(table.reArrange(R"(["1,0,0"])", potted)) << potted;
    EXPECT_THAT(positionOf(table, 1), IsAt(180, 0));
    EXPECT_THAT(table.inBalls(), IsEmpty());
}

TEST(SimAction, NumbersTravelAsTheShortestExactText)
{
    const auto action = SimAction::withNumbers(Code::Strike, 0.1 + 0.2, 3100);
    // 0.1 + 0.2 is not the double 0.3, so fewer digits would read back as a different number.
    EXPECT_EQ(action.toString(), "sk:0.30000000000000004:3100");
    EXPECT_EQ(action.numbers(), (Vec2{0.1 + 0.2, 3100}));
    EXPECT_EQ(actionCodeFromWord("cw"), Code::CancelPower);
    EXPECT_EQ(actionCodeFromWord("xx"), std::nullopt);

    SimPool9 table;
    table.run(false);
    for (const char* bad : {"", "inf", "nan", "1x"})
        EXPECT_FALSE(table.perform({Code::Strike, "90", bad})) << bad;
    EXPECT_TRUE(table.state().isUpdateCrossHair());
}

} // namespace
} // namespace brix
