/*
 * Pins down how balls move, bounce, spin and drop, mostly by setting up one frame and comparing
 * velocities with numbers worked out by hand. Ball positions are in table pixels, body velocities
 * in metres per second. Since each frame damps a ball, starting speeds are divided by keptPerFrame
 * to make the expected values round. Later tests run whole shots, to check what must hold for any
 * input and that the results stay the same to the last digit.
 */
#include "Staging.h"

#include "engine/physics/Angles.h"
#include "engine/sim/BallPool8.h"

namespace brix {
namespace {

using namespace testing;

// The share of its speed a ball keeps through one frame's damping. Dividing a starting speed by it
// cancels the first frame's loss.
constexpr double keptPerFrame = 1 - Const::timeStep;

// Keeps the events in the order they came, so tests can check how many there were as well as how
// loud.
struct Ears final : TableObserver {
    void onCueHit(double volume) override { cue.push_back(volume); }
    void onBallHit(double volume) override { ball.push_back(volume); }
    void onCushionHit(double volume) override { cushion.push_back(volume); }
    void onPocketHit(bool objectBall) override { pocket.push_back(objectBall); }
    void onPocketEffect(Vec2 centre) override { effects.push_back(centre); }

    std::vector<double> cue, ball, cushion;
    std::vector<bool> pocket;
    std::vector<Vec2> effects;
};

/// One frame with the cue ball at this velocity, in metres per second, once it has been damped.
Vec2 velocityAfterFrame(Vec2 position, Vec2 velocity)
{
    SimSnooker table;
    stage(table, {{0, position}});
    table.cueBall().body().velocity = velocity / keptPerFrame;
    table.update();
    return table.cueBall().body().velocity;
}

void expectNoOverlap(const ISimulator& table)
{
    // Balls that are off the table are skipped. The 0.01 px allows for what is left over after
    // touching balls have been pushed apart. A failed assertion leaves only this helper, and the
    // calling test goes on.
    for (const BallBase* ball : table.allBalls()) {
        ASSERT_TRUE(!ball->active() || playingArea.contains(ball->position()));
        for (const BallBase* other : table.allBalls()) {
            if (other != ball && ball->active() && other->active()) {
                ASSERT_GT(distance(ball->position(), other->position()), 2 * ball->radius() - 0.01);
            }
        }
    }
}

TEST(Physics, DirectionsAreTrueAndExactAlongTheAxes)
{
    // Zero degrees points up the screen and angles grow clockwise, hence (sin, -cos) with y
    // downwards.
    for (double degrees = -400; degrees < 400; degrees += 7.3) {
        const double radians = degrees / degreesPerRadian;
        EXPECT_LT(distance(directionOf(degrees), {std::sin(radians), -std::cos(radians)}), 1e-14) << degrees;
    }
    // Compared exactly: a plain cosine of 90 degrees in radians leaves a tiny remainder, which
    // would make a straight shot drift off its axis.
    EXPECT_EQ(directionOf(90), (Vec2{1, 0}));
    EXPECT_EQ(directionOf(-180), (Vec2{0, 1}));
}

TEST(Physics, TheClothGripsSlowBallsByBands)
{
    // The speeds lie on either side of each band's edge, so a moved edge shows up. At 0.7 a ball
    // keeps 0.55 of its speed and at 0.72 already 0.65, which gives 0.468.
    const std::pair<double, double> cases[] = {{0.09, 0},    {0.11, 0.55}, {0.7, 0.55},
                                               {0.72, 0.65}, {1.01, 0.85}, {2.2, 0.85},
                                               {2.3, 0.95},  {3.1, 0.95},  {3.2, 1}};
    for (const auto& [speed, kept] : cases)
        EXPECT_THAT(velocityAfterFrame({}, {speed, 0}), IsAt(speed * kept, 0)) << speed;
}

TEST(Physics, CushionsKeepTheAngleAndJawsBounceLikeBalls)
{
    // A cushion turns the part of the velocity that points into it and keeps 0.75 of both parts:
    // (3, -4) becomes (2.25, 3), so the angle stays and the speed falls from 5 to 3.75.
    EXPECT_THAT(velocityAfterFrame({100, -199.9}, {3, -4}), IsAt(2.25, 3));
    EXPECT_THAT(velocityAfterFrame({439.9, 0}, {40, 8}), IsAt(-30, 6));
    const Vec2 jaw{420, 220};
    // The ball heads straight for the jaw at 10 and comes straight back at 8.5, so a jaw keeps
    // 0.85 where a cushion keeps 0.75.
    EXPECT_THAT(velocityAfterFrame(jaw + Vec2{0.28, -0.96} * 20.5, {-2.8, 9.6}), IsAt(2.38, -8.16));
}

TEST(Physics, ABallCreepingOntoACushionIsPushedIntoItAndComesToRestOffIt)
{
    // Below 0.1 m/s no rebound rule applies: the push into the cushion makes the bounce. Without it the
    // slower ball would rest 0.0071 px off.
    for (const auto& [speed, restsAt] : {std::pair{0.05, 439.9902}, {0.12, 439.9850}}) {
        SimSnooker table;
        stage(table, {{0, {440, 0}}});
        table.cueBall().body().velocity = Vec2{speed, 0} / keptPerFrame;
        runFrames(table, 2);
        // The slower ball rests 0.0098 px off, and the tolerance is fine enough to tell that from
        // 0.0071.
        EXPECT_NEAR(table.cueBall().position().x, restsAt, 1e-4) << speed;
        EXPECT_EQ(table.cueBall().body().velocity, Vec2()) << speed;
        EXPECT_TRUE(table.cueBall().hittedWall()) << speed;
    }
}

TEST(Physics, AFullBallHandsOnMostOfItsSpeedAndIsHeard)
{
    SimSnooker table;
    Ears ears;
    table.setObserver(&ears);
    stage(table, {{0, {0, 0}}, {7, {21, 0}}});
    // A strike gives the speed impulse / mass, so after damping the cue ball meets the red at
    // exactly 50. The red takes 0.925 of that, 46.25, and 3.75 stays.
    const double impulse = table.cueBall().body().mass * 50 / keptPerFrame;
    table.strike(90, impulse);
    table.update();
    EXPECT_NEAR(table.cueBall().body().mass, 15.708, 1e-3);
    EXPECT_THAT(table.getBallByIndex(7)->body().velocity, IsAt(46.25, 0));
    EXPECT_THAT(table.cueBall().body().velocity, IsAt(3.75, 0));
    EXPECT_THAT(table.cueBall().hittedBalls(), ElementsAre(BallColor::Red));
    EXPECT_THAT(ears.cue, ElementsAre(DoubleEq(impulse / 4000)));
    EXPECT_THAT(ears.ball, ElementsAre(DoubleNear(0.25, 1e-9)));
}

TEST(Physics, SpinActsOnceAtTheFirstContactEvenAlongAnAxis)
{
    SimSnooker table;
    stage(table, {{0, {0, 0}}, {7, {21, 0}}});
    const double mass = table.cueBall().body().mass;
    table.setSpin(20, 40);
    table.strike(90, 830 / 0.925 / keptPerFrame);
    table.update();
    // The red takes an impulse of 830 and the cue ball keeps 67.3. The spin then takes 207.5 off
    // along the shot and adds 166 across it, so the ball comes back and sideways although it ran
    // exactly along an axis.
    const Vec2 expected = Vec2{830 / 0.925 * 0.075 - 207.5, 0.4 * 830 * 0.5} / mass;
    EXPECT_THAT(table.cueBall().body().velocity, IsAt(expected.x, expected.y));

    // A second contact as hard as the first must change nothing but the usual damping. The ball
    // runs at about 13.8, too fast for the cloth's bands to interfere.
    table.cueBall().onBallContact(BallColor::Black, {1, 0}, 830);
    table.update();
    EXPECT_THAT(table.cueBall().body().velocity / keptPerFrame, IsAt(expected.x, expected.y));
    runFrames(table, 600);
    EXPECT_EQ(table.cueBall().spin(), Vec2{});
}

TEST(Physics, ABallRolledAlongACushionPassesTheMiddlePocketAndDropsInTheCorner)
{
    for (const SimType type : allSimTypes) {
        const auto table = makeSimulator(type);
        // The ball starts in touch with the bottom cushion at any ball size and rolls to the
        // right, so it runs across the mouth of the middle pocket before it gets to the corner.
        stage(*table, {{0, {-300, 210 - table->ballRadius()}}});
        shoot(*table, 90, 2000);
        const Vec2 corner = table->geometry().pockets[3].centre;
        EXPECT_THAT(table->cueBall().position(), IsAt(corner.x, corner.y));
    }
}

TEST(Physics, TwoBallsReachingOnePocketInOneStepBothDropAndHoldTheTurnForSixFrames)
{
    SimSnooker table;
    Ears ears;
    table.setObserver(&ears);
    // Both balls run down into the bottom middle pocket, the red 22 px ahead, so it must be listed
    // first even though both drop in the same update.
    stage(table, {{0, {0, 180}}, {7, {0, 202}}});
    table.getBallByIndex(7)->body().velocity = {0, 250};
    table.strike(180, 3900);
    table.update();
    EXPECT_THAT(indexesOf(table.inBalls()), ElementsAre(7, 0));
    EXPECT_THAT(ears.pocket, ElementsAre(true, false));

    // Counted from the update in which they dropped, the turn is still held after five more
    // frames, with the cue ball almost faded out, and ends with the sixth. Two balls in one pocket
    // give a single effect.
    runFrames(table, 5);
    EXPECT_TRUE(table.state().isInturn());
    EXPECT_THAT(table.cueBall().alpha(), AllOf(Gt(0), Lt(0.1)));
    table.update();
    EXPECT_TRUE(table.state().isTurnOver());
    EXPECT_THAT(ears.effects, ElementsAre(IsAt(0, 230)));
    EXPECT_EQ(table.activeBallsDesc(), "[]");
    EXPECT_EQ(table.pottedBallsDesc(), "[7,0]");
}

TEST(Physics, HeapedBallsPartWithoutLeavingTheTableOrDropping)
{
    SimPool9 table;
    Spots heap;
    // Integer division lays the balls out in rows of three only 1 px apart, all within a few
    // pixels of the right cushion, though touching pool balls are 24 px apart.
    for (int index = 0; index <= 9; ++index)
        heap[index] = {435.0 - index % 3, 1.0 * (index / 3)};
    // Two balls on the very same spot have no direction between them to part along.
    heap[1] = heap[2];
    // These two overlap at the mouth of the middle pocket, where parting them could push one in.
    heap[8] = {0, 200};
    heap[9] = {0, 190};
    stage(table, heap);
    table.setInputOn(false);
    runFrames(table, 600);
    expectNoOverlap(table);
    EXPECT_THAT(table.inBalls(), IsEmpty());
}

TEST(Physics, AbsurdActionsFromAPeerLoseNoBall)
{
    for (const SimType type : allSimTypes) {
        const auto table = makeSimulator(type);
        table->run();
        // Squaring 1e300 overflows a double, so a length taken from such a value is infinite and
        // can turn positions into NaN. A NaN distance fails the check in expectNoOverlap, as every
        // comparison with it is false.
        table->placeCueBall(1e300, 0);
        table->setSpin(1e300, -1e300);
        shoot(*table, -90, 1e300);
        expectNoOverlap(*table);
    }
}

TEST(Physics, APoolBallRollsItsNumberForwards)
{
    SimPool8 table;
    stage(table, {{9, {0, 0}}});
    auto& ball = dynamic_cast<BallPool8&>(*table.getBallByIndex(9));
    ball.body().velocity = Vec2{0, 30} / keptPerFrame;
    table.update();
    // One frame at 30 turns the ball by half a radian about its left-right axis: the front tips
    // towards the direction of travel and the right side stays exactly where it was.
    EXPECT_NEAR(ball.orientation().front.y, std::sin(0.5), 1e-9);
    EXPECT_NEAR(ball.orientation().front.z, std::cos(0.5), 1e-9);
    EXPECT_EQ(ball.orientation().right, (Vec3{1, 0, 0}));
}

/// A peer or a replay made by another build must get these very texts.
TEST(Physics, EveryBuildPlaysTheseShotsToTheSameBit)
{
    // Each entry is a ball's index and position, and balls that were potted are left out: 6 and 7
    // are gone from the 9-ball text. The texts are compared as strings, so a change in the last
    // digit of one ball fails.
    const std::map<SimType, std::string> pinned = {
        {SimType::Snooker,
         R"(["0,39.29538189333887,-1.1877308369370734","1,-29.680000000000003,8.865",)"
         R"("2,-29.680000000000003,-8.865","3,-29.680000000000003,0",)"
         R"("4,-18.808880431602702,7.123647979051677","5,-3.934937977725857,-7.596995424280526",)"
         R"("6,35.8402648591778,0.023378690384317703","7,26.33250864453371,13.414678296726445",)"
         R"("8,9.935888616333807,-2.3628187255412487","9,14.81435930858322,-19.700883730438537",)"
         R"("10,39.12074870213165,14.70623800452742","11,-16.311985189332656,11.491954246345712",)"
         R"("12,25.70111356558881,-4.123097474607556","13,18.79882628036576,-4.288095916296246",)"
         R"("14,28.088448882774127,-0.10018813828166263","15,33.73218473946069,2.594380168433292",)"
         R"("16,32.588038385264284,-8.06218091912579","17,33.804141324801634,-0.6638661387657616",)"
         R"("18,36.88102489470228,5.807417445409056","19,32.05899427350896,-15.563177472452134",)"
         R"("20,40.35426468388523,19.69208471100239","21,37.698642629409115,-14.034962792822741"])"},
        {SimType::Pool8,
         R"(["0,35.29709810803758,-12.50434368193082","9,21.96243547679982,1.3013352961258056",)"
         R"("7,18.18595510130812,14.04738554899675","11,3.518212923022216,7.030326296405019",)"
         R"("8,22.254728539525672,-11.866376891539689","15,-25.356751397416595,8.381154547766329",)"
         R"("4,10.810494063823112,-6.218024825291848","14,31.42050939381761,-6.967045748194585",)"
         R"("6,38.627259092685605,-5.7738498768713145","3,41.00481262763823,12.699748977670142",)"
         R"("10,28.468032144565854,-13.692370491378371","12,41.15645477741195,-2.4621217063060796",)"
         R"("1,30.85901998643147,4.225212235273215","5,42.56285646031504,-11.589870103025232",)"
         R"("13,42.631484507210324,15.838132161809718","2,22.852972243435985,-17.763512322892034"])"},
        {SimType::Pool9,
         R"(["0,39.09997105790811,4.7698921816872195","1,38.80612279056498,2.05576875132359",)"
         R"("2,23.420628056114953,0.8075357942691235","3,15.384881240277036,-13.233324704156875",)"
         R"("9,35.71602326701254,-9.645373983336054","4,17.8285456606449,14.276526775010801",)"
         R"("5,36.60502219338459,7.404135004586532","8,39.04382067501707,-3.9950927969254537"])"},
    };
    for (const auto& [type, text] : pinned) {
        const auto table = makeSimulator(type);
        table->run(false);
        for (const double rotation : {90.7, -131.25, 47.1}) {
            // Only some shots leave the ball in hand, and which ones is itself part of the pinned
            // course of play.
            if (table->state().isWaitingPlace())
                table->placeCueBall(-33, 1.5);
            table->setSpin(12.5, -21);
            shoot(*table, rotation, 3100);
            table->applyRule();
            table->resetTurn();
        }
        EXPECT_EQ(table->activeBallsDesc(), text);
    }
}

} // namespace
} // namespace brix
