/*
 * Checks the rules of both pool games without playing most of the shots: pretendShot records which
 * ball was touched first and what went down, and then the rule is applied. A table of such shots
 * goes through expectVerdicts, which starts a new table for each row. Real shots are played only
 * where the physics matters, as in the cushion test. The quick-fire test keeps one table through
 * several shots, since it is about what is carried from one rack to the next.
 */
#include "Staging.h"

namespace brix {
namespace {

using namespace testing;
using enum BallColor;

// The outcomes exclude each other. A lost game sets isGameEnd but not isGameEndWin, and a won game
// the reverse.
enum class Outcome { PlaysOn, VisitEnds, Loses, Wins };

// One row: the ball on before the shot, the ball touched first (0 for none), the balls potted in
// order, and the verdict with the ball on afterwards. The cushion is taken as reached unless a row
// says otherwise.
struct Shot {
    BallColor on;
    int first;
    const char* potted;
    Foul foul;
    Outcome outcome;
    BallColor next;
    bool cushion = true;
};

void expectVerdicts(SimType type, std::initializer_list<Shot> shots)
{
    for (const Shot& shot : shots) {
        // Names the row's place in the list when a check fails, counting from 0.
        SCOPED_TRACE(&shot - shots.begin());
        const auto table = makeSimulator(type);
        SimState& state = table->state();
        state.colorRequired = shot.on;
        pretendShot(*table, shot.first, shot.potted, shot.cushion);
        table->applyRule();
        EXPECT_EQ(state.foul, shot.foul);
        EXPECT_EQ(state.endOfBreak, shot.outcome == Outcome::VisitEnds);
        EXPECT_EQ(state.isGameEnd(), shot.outcome == Outcome::Loses);
        EXPECT_EQ(state.isGameEndWin(), shot.outcome == Outcome::Wins);
        EXPECT_EQ(state.colorRequired, shot.next);
        // After a foul nothing counts as potted: [1,0] puts two balls in the pockets and still
        // gives 0.
        EXPECT_EQ(state.ballPotted, state.isNoFoul() ? std::ssize(table->inBalls()) : 0);
        table->resetTurn();
        EXPECT_EQ(table->placeArea(), shot.foul == Foul::None ? PlaceArea::None : PlaceArea::Foul);
    }
}

TEST(Pool, TheRacksAreAlwaysTheSame)
{
    SimPool8 eight;
    EXPECT_THAT(indexesOf(eight.allBalls()),
                ElementsAre(0, 9, 7, 11, 8, 15, 4, 14, 6, 3, 10, 12, 1, 5, 13, 2));
    EXPECT_THAT(positionOf(eight, 8), IsAt(222.5692, 0));
    EXPECT_THAT(positionOf(eight, 2), IsAt(266.1384, -48));
    EXPECT_THAT(positionOf(SimPool9{}, 8), IsAt(267.1384, 0));
    eight.run();
    // Before the break the cue ball must go behind a line, which lies between x = -230 and x =
    // -220.
    EXPECT_TRUE(eight.canPlaceCueBall({-230, 190}));
    EXPECT_FALSE(eight.canPlaceCueBall({-220, 0}));
}

TEST(Pool, EightBallShotsAreJudged)
{
    using enum Outcome;
    // On an open table the ball touched first decides the group, and one of that group must also
    // drop. Touching 9 and potting 1 and 2 settles nothing, while touching 1 and potting 9 and 2
    // gives the solids. A pot also makes up for a missing cushion, and once 1 to 7 are down the
    // black is on.
    expectVerdicts(SimType::Pool8, {
                                       {Any, 9, "[1,2]", Foul::None, VisitEnds, Any},
                                       {Any, 1, "[9,2]", Foul::None, PlaysOn, Solid},
                                       {Any, 1, "[1,0]", Foul::CuePotted, VisitEnds, Any},
                                       {Any, 8, "[]", Foul::WrongOrder, VisitEnds, Any},
                                       {Any, 1, "[8]", Foul::None, Loses, Any},
                                       {Any, 0, "[]", Foul::Miss, VisitEnds, Any},
                                       {Strip, 9, "[1]", Foul::None, VisitEnds, Strip},
                                       {Strip, 1, "[9]", Foul::WrongOrder, VisitEnds, Strip},
                                       {Strip, 9, "[]", Foul::NotTouchWall, VisitEnds, Strip, false},
                                       {Solid, 1, "[1,2,3,4,5,6,7]", Foul::None, PlaysOn, Black, false},
                                       {Black, 8, "[9]", Foul::None, VisitEnds, Black},
                                       {Black, 9, "[8]", Foul::WrongOrder, Wins, Black},
                                       {Black, 8, "[9,10]", Foul::None, Loses, Black},
                                       {Black, 8, "[0]", Foul::CuePotted, Loses, Black},
                                   });
}

TEST(Pool, NineBallShotsAreJudged)
{
    using enum Outcome;
    // The ball on is the lowest one left, so it moves from 1 to 2 when 1 is potted, even by a
    // foul, since the ball stays down. The 9 ends the game whenever it drops, won if the shot was
    // legal and lost if it was a foul.
    expectVerdicts(SimType::Pool9, {
                                       {Ball1, 1, "[1,3]", Foul::None, PlaysOn, Ball2},
                                       {Ball1, 1, "[]", Foul::None, VisitEnds, Ball1},
                                       {Ball1, 1, "[]", Foul::NotTouchWall, VisitEnds, Ball1, false},
                                       {Ball1, 2, "[1]", Foul::WrongOrder, VisitEnds, Ball2},
                                       {Ball1, 1, "[9]", Foul::None, Wins, Ball1},
                                       {Ball1, 2, "[9]", Foul::WrongOrder, Loses, Ball1},
                                       {Ball1, 1, "[9,0]", Foul::CuePotted, Loses, Ball1},
                                       {Ball9, 9, "[0]", Foul::CuePotted, Loses, Ball9},
                                   });
}

TEST(Pool, ACushionCountsOnlyInTheShotThatReachedIt)
{
    SimPool9 table;
    // The cue ball drives ball 1 straight down into the bottom cushion, which sets its mark. After
    // resetTurn that old contact must not excuse a shot that reaches no cushion.
    stage(table, {{0, {100, 0}}, {1, {100, 170}}, {9, {-200, 0}}});
    shoot(table, 180, 400);
    ASSERT_TRUE(table.getBallByIndex(1)->hittedWall());
    table.resetTurn();
    pretendShot(table, 1, "[]", false);
    table.applyRule();
    EXPECT_TRUE(table.state().isNotTouchWall());
}

TEST(Pool, QuickFireRefillsTheRackAroundTheLastBall)
{
    SimPool9 table;
    stage(table, {{3, {0, 0}}, {4, {0, 50}}, {5, {182, 3}}});
    // Touching nothing and potting the cue ball ends the visit, but balls are left, so it is still
    // the first rack.
    pretendShot(table, 0, "[0]");
    table.applyQuickFireRule();
    EXPECT_TRUE(table.state().endOfBreak);
    EXPECT_EQ(table.rack(), 1);
    table.resetTurn();
    table.placeCueBall(-30, 0);

    // Potting 4 and 3 leaves only the 5, which brings in the next rack. The 5 keeps its place and
    // the others come back around it, ten balls with the cue ball.
    pretendShot(table, 4, "[4,3]");
    table.applyQuickFireRule();
    EXPECT_TRUE(table.state().isNoFoul() && !table.state().endOfBreak);
    EXPECT_EQ(table.rack(), 2);
    EXPECT_EQ(table.allBalls().size(), 10);
    EXPECT_THAT(positionOf(table, 5), IsAt(182, 3));
    table.resetTurn();
    table.update();
    // The new ball 1 may be set down overlapping the 5. One update parts them to two radii, 24 px,
    // less a small tolerance.
    EXPECT_GE(distance(positionOf(table, 5), positionOf(table, 1)), 23.99);

    pretendShot(table, 4, "[4,1]");
    // The list runs on across racks without the cue ball, and the 4, potted in both racks, appears
    // once.
    EXPECT_THAT(table.pocketedBalls(), ElementsAre(4, 3, 1));
}

} // namespace
} // namespace brix
