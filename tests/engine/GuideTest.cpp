/*
 * Checks the aiming guide by staging a few balls, pointing the cross somewhere and comparing the
 * drawing with geometry worked out by hand. Each test goes through aimAt, and some then play the
 * shot to see that the balls do what was drawn. Coordinates are table pixels with the origin in
 * the middle and y growing downwards; a snooker ball has a radius of 10, so two balls touch at 20.
 */
#include "Staging.h"

#include "engine/physics/Angles.h"

namespace brix {
namespace {

using namespace testing;
using Pen = GuideDrawing::Pen;

GuideDrawing aimAt(ISimulator& table, Vec2 point)
{
    table.update();
    // Several tests aim twice on one table, so the old drawing goes first and the result can only
    // come from the new cross.
    table.guider().clear();
    table.setCrossPos(point.x, point.y);
    table.update();
    return table.guider().drawing();
}

TEST(Guide, ShowsACutAndTheBallGoesWhereItSaid)
{
    SimSnooker table;
    // The red sits 20 px from the origin, so a cue ball at the origin just touches it. The wedge
    // then reaches 40 px beyond the red's centre, 60 in all, and the cue ball's own line leaves at
    // a right angle to the red's, at 30 - 90 = -60 degrees.
    const Vec2 heading = directionOf(30);
    const Vec2 red = heading * 20;
    stage(table, {{0, {0, 150}}, {7, red}});
    const GuideDrawing drawing = aimAt(table, {0, 0});
    EXPECT_THAT(drawing.ghost->centre, IsAt(0, 0));
    EXPECT_THAT(drawing.wedge->front(), IsAt(heading.x * 60, heading.y * 60));
    const Vec2 deflected = directionOf(-60) * (80.0 / 3);
    EXPECT_THAT(drawing.deflection->to, IsAt(deflected.x, deflected.y));

    // Uses the rotation that aiming gave the cue, so this compares the drawn line with the path
    // the red really takes. Once the shot is played the drawing must be empty.
    shoot(table, table.cue().rotation(), 450);
    EXPECT_NEAR(rotationOf(positionOf(table, 7) - red), 30, 1e-6);
    EXPECT_EQ(table.guider().drawing(), GuideDrawing{});
}

TEST(Guide, StopsAtTheBallTouchedFirstThoughAnotherIsNearer)
{
    SimSnooker table;
    // Ball 7 is nearer to the cue ball, 101.8 px against 108, but lies 19 px off the line and
    // would be touched only at x = -6.2. Ball 8 is dead ahead and touched at 8 - 20 = -12.
    stage(table, {{0, {-100, 0}}, {7, {0, 19}}, {8, {8, 0}}});
    EXPECT_THAT(aimAt(table, {0, 0}).ghost->centre, IsAt(-12, 0));

    // A ball that already touches the cue ball is looked past.
    stage(table, {{0, {-100, 0}}, {7, {-80, 0}}, {8, {8, 0}}});
    EXPECT_THAT(aimAt(table, {0, 0}).ghost->centre, IsAt(-12, 0));
}

TEST(Guide, TheWedgeGrowsWithTheCueAnItemAndThePrivilege)
{
    struct Case {
        TableSetup setup;
        bool item;
        bool privilege;
        double ballX;
        double tipX;
    };
    // With the ball at 0 the tip's x is the wedge's reach past the ball's centre. In the last case
    // the ball is at 200, beyond the cross, so 450 means a reach of 250.
    const Case cases[] = {{{}, false, false, 0, 40},
                          {{.cue = {.a = 7}}, false, false, 0, 71.2},
                          {{.enableGuide = false}, false, true, 0, 12},
                          {{}, true, false, 0, 400},
                          {{}, false, true, 200, 450}};
    for (const auto& [setup, item, privilege, ballX, tipX] : cases) {
        SimSnooker table{setup};
        stage(table, {{0, {-100, 0}}, {7, {ballX, 0}}});
        table.guider().enableSuperme(privilege);
        if (item)
            table.guider().setGuideAim();
        EXPECT_THAT(aimAt(table, {0, 0}).wedge->front(), IsAt(tipX, 0));
        // The item lasts for one turn only.
        table.resetTurn();
        EXPECT_FALSE(table.guider().isGuideAim());
    }
}

TEST(Guide, TheCueBallLineStopsAtTheCushionShortOrLong)
{
    // A thin cut along the top cushion sends the cue ball up into it.
    for (const bool item : {false, true}) {
        SimSnooker table;
        // The aim passes 19 px above the red's centre, so the cue ball touches it at about x =
        // -206 and glances upwards. The line must end at the cushion's face, y = -210, in both
        // cases, though the item makes it longer.
        stage(table, {{0, {-300, -198}}, {7, {-200, -179}}});
        if (item)
            table.guider().setGuideAim();
        const GuideDrawing drawing = aimAt(table, {-200, -198});
        ASSERT_TRUE(drawing.deflection) << item;
        EXPECT_NEAR(drawing.deflection->to.y, -210, 1e-6) << item;
        EXPECT_GT(drawing.deflection->to.x, drawing.deflection->from.x) << item;
    }
}

TEST(Guide, TurnsRedForABallThatIsNotOn)
{
    using enum BallColor;
    // Any stands for a colour after a red, so a red is then illegal. Ball 5 is a colour other than
    // blue, hence illegal when blue is on.
    const std::tuple<BallColor, int, Pen> cases[] = {{Red, 7, Pen::Legal},
                                                     {Red, 5, Pen::Illegal},
                                                     {Any, 7, Pen::Illegal},
                                                     {Any, 5, Pen::Legal},
                                                     {Blue, 5, Pen::Illegal}};
    for (const auto& [on, index, pen] : cases) {
        SimSnooker table;
        stage(table, {{0, {-100, 0}}, {index, {0, 0}}});
        table.state().colorRequired = on;
        EXPECT_EQ(aimAt(table, {0, 0}).pen, pen) << toWord(on) << index;
    }
}

TEST(Guide, WithoutABallItShowsTheCushionOrNothingThroughAPocket)
{
    SimSnooker table;
    stage(table, {{0, {0, 0}}});
    // From the middle at 45 degrees the centre meets the top cushion's limit at (200, -200).
    // Straight up, the line runs into the middle pocket and nothing is drawn.
    const GuideDrawing drawing = aimAt(table, {50, -50});
    EXPECT_EQ(drawing.pen, Pen::Cushion);
    EXPECT_THAT(drawing.ghost->centre, IsAt(200, -200));
    EXPECT_FALSE(table.adjustPanel().visible());
    EXPECT_EQ(aimAt(table, {0, -50}), GuideDrawing{});
}

TEST(Guide, TheBankPathFollowsThreeCushionsButNotFour)
{
    // The path zigzags up and down the table, 80 px along for each crossing.
    for (const auto& [redX, found] : {std::pair{-160.0, true}, {-80.0, false}}) {
        SimSnooker table;
        // The first cushion is met at x = -360 and the next ones at -280 and -200, so the path
        // crosses y = 0 at -160 after three cushions and at -80 only after four.
        stage(table, {{0, {-400, 0}}, {7, {redX, 0}}});
        table.guider().setGuideUnSnooker();
        const GuideDrawing drawing = aimAt(table, {-360, -200});
        EXPECT_EQ(drawing.bankLegs.size(), found ? 6 : 0);
        EXPECT_EQ(drawing.wedge.has_value(), found);
        if (found) {
            // The drawn path must also hold in play, where the cue ball really has to reach the
            // red.
            shoot(table, table.cue().rotation(), 4000);
            EXPECT_EQ(table.cueBall().firstColorHit(), BallColor::Red);
        }
    }
}

} // namespace
} // namespace brix
