/*
 * Checks the rules of snooker without rolling a ball. Each shot is written into the turn state by
 * pretendShot, judged by applyRule, and read from a copy of the state before resetTurn opens the
 * next turn. Some tests chain such shots on one table to follow a break, others take a fresh table
 * for each row of a list.
 */
#include "Staging.h"

namespace brix {
namespace {

using namespace testing;
using enum BallColor;

// Ball indexes on a full rack, where the reds run from 7 to 21. As first contact 0 means no ball,
// but in a potted list or in Spots it is the cue ball.
enum Index { nothing, yellow, green, brown, blue, pink, black, red };

SimState play(SimSnooker& table, int first, const std::string& potted)
{
    pretendShot(table, first, potted);
    table.applyRule();
    // The second call must add nothing, or the points and breaks expected below would differ.
    table.applyRule();
    // Copied, because resetTurn clears parts of the state, such as the break after a miss.
    const SimState verdict = table.state();
    if (!verdict.isGameEnd())
        table.resetTurn();
    return verdict;
}

SimState pot(SimSnooker& table, int index)
{
    return play(table, index, "[" + std::to_string(index) + "]");
}

TEST(Snooker, AFrameIsRackedBehindThePink)
{
    const SimSnooker table;
    EXPECT_EQ(table.allBalls().size(), 22);
    EXPECT_THAT(positionOf(table, yellow), IsAt(-296.8, 88.65));
    EXPECT_THAT(positionOf(table, red), IsAt(196.5, 0));
    EXPECT_THAT(positionOf(table, 21), IsAt(267.782, -40));
    // 15 reds with a black each give 15 * 8 = 120, and the colours worth 2 to 7 add 27.
    EXPECT_EQ(table.pointsAvailable(), 147);
}

TEST(Snooker, ATrainingLayoutStandsOnWholePixels)
{
    const SnookerLayout colours{{{Pink, {-296.8, 88.65}}, {White, {}}, {Blue, {50, 50}}}};
    EXPECT_EQ(SimSnooker({}, colours).state().colorRequired, Blue);
    // Fractions are cut off: rounding would give -297 and 89.
    EXPECT_THAT(positionOf(SimSnooker({}, colours), 1), IsAt(-296, 88));

    SimSnooker reds{{}, {{{White, {}}}, 10}};
    EXPECT_EQ(reds.allBalls().size(), 11);
    // With no colour on the table, a potted red is followed by another red.
    EXPECT_EQ(pot(reds, 1).colorRequired, Red);
}

TEST(Snooker, ShotsAreJudged)
{
    struct Case {
        BallColor on;
        int first;
        const char* potted;
        Foul foul;
        int points;
        BallColor next;
        std::size_t ballsLeft;
    };
    // The penalty is the highest value involved, but at least 4: a red potted with the pink costs
    // 6, the yellow potted with the green 4. Colours and the cue ball come back while reds stay
    // off, so the first of these fouls leaves 21 balls.
    const Case cases[] = {
        {Red, red, "[]", Foul::None, 0, Red, 22},
        {Red, red, "[7,8]", Foul::None, 2, Any, 20},
        {Any, blue, "[4]", Foul::None, 5, Red, 22},
        {Red, red, "[7,0]", Foul::CuePotted, -4, Red, 21},
        {Any, black, "[0]", Foul::CuePotted, -7, Red, 22},
        {Black, nothing, "[]", Foul::Miss, -7, Red, 22},
        {Red, pink, "[]", Foul::WrongOrder, -6, Red, 22},
        {Any, red, "[]", Foul::WrongOrder, -4, Red, 22},
        {Any, black, "[5]", Foul::WrongTarget, -7, Red, 22},
        {Red, red, "[7,5]", Foul::WrongTarget, -6, Red, 21},
        {Yellow, yellow, "[1,2]", Foul::WrongTarget, -4, Red, 22},
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(&shot - cases);
        SimSnooker table;
        table.state().colorRequired = shot.on;
        const SimState verdict = play(table, shot.first, shot.potted);
        EXPECT_EQ(verdict.foul, shot.foul);
        EXPECT_EQ(verdict.pointsEarned, shot.points);
        EXPECT_EQ(verdict.endOfBreak, shot.points <= 0);
        EXPECT_EQ(verdict.colorRequired, shot.next);
        EXPECT_EQ(table.allBalls().size(), shot.ballsLeft);
        EXPECT_EQ(table.state().isWaitingPlace(), shot.foul == Foul::CuePotted);
    }
}

TEST(Snooker, AMaximumClearsTheTableAndATieBringsTheBlackBack)
{
    SimSnooker table;
    int centuries = 0;
    for (int index = red; index <= 21; ++index) {
        for (const int ball : {index, int{black}}) {
            centuries += pot(table, ball).break100;
            // After the first red, for example, the break is 1 and 7 + 14 * 8 + 27 = 146 points
            // are left.
            EXPECT_EQ(table.state().currentBreak + table.pointsAvailable(), 147);
        }
    }
    EXPECT_EQ(centuries, 1);
    for (int index = yellow; index < black; ++index) {
        const SimState colour = pot(table, index);
        EXPECT_EQ(colour.pointsEarned, index + 1);
        EXPECT_FALSE(colour.break147);
    }
    const SimState last = pot(table, black);
    EXPECT_TRUE(last.isGameEnd() && last.break147);
    EXPECT_EQ(table.pointsAvailable(), 0);

    // play leaves a finished frame without resetTurn, so the test calls it here, after the black
    // has come back as ball 22.
    table.duceArrange();
    table.resetTurn();
    EXPECT_TRUE(table.state().isWaitingPlace());
    EXPECT_THAT(positionOf(table, 22), IsAt(357, 0));
    EXPECT_TRUE(pot(table, 22).isGameEnd());
}

TEST(Snooker, ACenturyIsCountedOnceAlsoWhenTheBreakStandsAtExactlyAHundred)
{
    SimSnooker table;
    for (int index = red; index < red + 12; ++index) {
        EXPECT_FALSE(pot(table, index).break100);
        EXPECT_FALSE(pot(table, black).break100);
    }
    // 12 * 8 = 96, this red makes 97 and the green 100.
    EXPECT_FALSE(pot(table, red + 12).break100);
    const SimState hundred = pot(table, green);
    EXPECT_EQ(hundred.currentBreak, 100);
    EXPECT_TRUE(hundred.break100);
    EXPECT_FALSE(pot(table, red + 13).break100);
}

TEST(Snooker, AMissEndsTheBreakOnlyAfterItWasRead)
{
    SimSnooker table;
    pot(table, red);
    EXPECT_EQ(play(table, blue, "[]").currentBreak, 1);
    EXPECT_EQ(table.state().currentBreak, 0);
}

TEST(Snooker, AColourComesBackToTheBestFreeSpot)
{
    const Spots pinkCovered{{red, {176, 12}}, {black, {0, 100}}, {blue, {0, -100}}};
    // The pink takes its own spot, else the free spot of the highest value. With none free it
    // moves from its spot towards smaller x: at 16 px it is exactly 20 px from the covering ball,
    // as 16² + 12² = 20², and 2 px more are added.
    const std::tuple<Spots, const char*, Vec2> cases[] = {
        {{}, "[5]", {176, 0}},
        {pinkCovered, "[5]", {357, 0}},
        {pinkCovered, "[5,6]", {0, 0}},
        {{{red, {176, 12}}}, "[5]", {176 - 16 - 2, 0}},
        {{{nothing, {176, 12}}, {black, {0, 100}}}, "[5]", {357, 0}},
        {{{nothing, {176, 12}}}, "[5]", {176 - 16 - 2, 0}},
    };
    for (const auto& [moved, potted, spot] : cases) {
        SimSnooker table;
        moveBalls(table, moved);
        play(table, pink, potted);
        EXPECT_THAT(positionOf(table, pink), IsAt(spot.x, spot.y));
        EXPECT_TRUE(table.getBallByIndex(pink)->active());
    }
}

} // namespace
} // namespace brix
