/*
 * Plays training and quick-fire runs through the screens, mostly by tapping named items and
 * reading the texts and the saved record. A Cueist holds the cue: its `choose` function picks the
 * shots, so a test decides whether a task is passed or failed by what it puts there. startTask
 * goes from the main menu to the table, passTask plays on to a verdict, and clearAgainstTheClock
 * times a single shot frame by frame. Most games begin from a small record given in the test, so
 * that coins and levels can be compared exactly. The timing tests depend on running frames or
 * ticking the clock in the order shown.
 */
#include "driver/Cueist.h"
#include "play/hud/PoolTrainingHud.h"
#include "play/table/TableView.h"
#include "play/training/PoolTraining.h"
#include "play/training/SnookerTraining.h"
#include "ui/popup/PopUpIntro.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/SnookerTrainingEnd.h"
#include "ui/screen/TrainingSelector.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// Expects the main menu to be showing, and returns as soon as the training screen is there,
// without waiting for it to settle. The level must already be open in the game's record, which is
// why callers store it as `tl`.
void startTask(Game& game, int level)
{
    game.tap("a1").settle().tap("m1").waitFor<TrainingSelector>();
    game.settle().tap("lvl" + QString::number(level)).waitFor<SnookerTraining>();
}

/// Even a champion may need more than one attempt.
void passTask(Game& game)
{
    // One generator with a fixed seed serves all attempts, so a retry goes on with new random
    // numbers instead of repeating those of the failed try. The lambda refers to it, so it has to
    // live as long as the cueist plays.
    Cueist cueist(game);
    Random random(1);
    cueist.choose = [&](const ISimulator& table) { return searchedShot(table, random); };
    cueist.playUntilResult();
    // The first try is played above, so this makes at most 19 retries, 20 tries in all. After that
    // it returns even with a failure showing, so callers still have to check `message1`. The
    // result panel is left open for them.
    for (int attempts = 1; attempts < 20 && game.text("message1") == "Level Failed!"; ++attempts) {
        game.tap("continueButton").waitFor<SnookerTraining>();
        cueist.playUntilResult();
    }
}

TEST(Newcomer, SignsUpLearnsIsPaidAndFindsItAllAgainAfterARestart)
{
    // Both games are built from this one setup, and the second reads what the first has saved. The
    // inner block ends the first game before the restart.
    const GameSetup setup{.untouchedDisk = true};
    {
        Game game(setup);
        game.type("Robin").key(Qt::Key_Return).settle().tap("skip").waitFor<PopUpIntro>();
        game.tap("btnNext").runUntil([&] { return game.shows("Aim"); });
        // A long stay on the pages. If it were on the clock, the timer could not read 1 further
        // down.
        game.runSeconds(100);
        while (game.has("PopUpIntro"))
            game.tap("btnNext");
        // The clock starts as the last page closes: neither the pages nor the panel's slide are on it.
        EXPECT_EQ(game.runSeconds(1.3).text("timer"), "1");
        const int coinsAtStart = game.record().coin();

        passTask(game);
        EXPECT_EQ(game.text("message1"), "Level Completed!");
        // Level 1 pays 10 coins, not the 100 times its number that the later levels tested here
        // pay.
        EXPECT_EQ(game.record().coin(), coinsAtStart + 10);

        game.tap("btnBack").waitFor<TrainingSelector>();
        EXPECT_FALSE(game.has("lvl2.lock"));
        EXPECT_TRUE(game.has("lvl3.lock"));
        game.settle().tap("btnBack").waitFor<MainMenu>();
        game.settle().tap("btnGift").settle().tap("btnClaim").settle();
        // 10 for the level and 3000 for the gift.
        EXPECT_EQ(game.record().coin(), coinsAtStart + 3010);
    }
    Game restarted(setup);
    EXPECT_EQ(restarted.text("pname"), "Robin");
    EXPECT_EQ(restarted.record().trainingLevel(), 2);
    EXPECT_GE(restarted.record().coin(), 3010);
}

// Starts each test at the table of the level given as its parameter. `game` is a member, so it is
// already built when the constructor's body calls startTask, although it is declared below it. The
// purse starts at 0, so the coins at the end are the reward itself.
class TaskOfEachKind : public testing::TestWithParam<int> {
protected:
    TaskOfEachKind() { startTask(game, GetParam()); }

    Game game{{.record = {{"coin", 0}, {"snooker", {{"tl", GetParam()}}}}}};
};

TEST_P(TaskOfEachKind, PassedForTheFirstTimePaysAndOpensTheNext)
{
    passTask(game);
    EXPECT_EQ(game.text("message1"), "Level Completed!");
    // Level 3, for example, leaves 300 coins and opens level 4.
    EXPECT_EQ(game.record().coin(), 100 * GetParam());
    EXPECT_EQ(game.record().trainingLevel(), GetParam() + 1);
}

TEST_P(TaskOfEachKind, FailedPaysNothingAndCanBeTriedAgain)
{
    Cueist cueist(game);
    game.runUntil([&] { return cueist.isMyTurn(); });
    // This is the live table, not a copy, so balls taken off here are gone from the game. On level
    // 7 they go until the cue ball and one other are left. The ball is looked up afresh on each
    // pass, because a removal changes the list.
    ISimulator& table = cueist.session()->getSimulator();
    // A break is out of reach only when too little is left on the table.
    while (GetParam() == 7 && table.allBalls().size() > 2)
        table.removeBall(**std::ranges::find_if_not(table.allBalls(), &BallBase::isCueBall));
    cueist.choose = missedShot;
    cueist.playUntilResult();
    EXPECT_EQ(game.text("message1"), "Level Failed!");
    EXPECT_EQ(game.record().coin(), 0);
    game.tap("continueButton").waitFor<SnookerTraining>();
    // The same level's task has to come back, not the next one's.
    EXPECT_TRUE(game.settle().text("task").startsWith("S" + QString::number(GetParam())));
}

// Against the clock, without a foul, in one visit, to a score, to a break.
INSTANTIATE_TEST_SUITE_P(Training, TaskOfEachKind, testing::Values(2, 3, 4, 6, 7));

TEST(Training, AFoulIsCalledOnlyWhereTheRulesCount)
{
    // The same kind of miss is played on both levels. Level 1 announces the foul and scores it,
    // while level 2 does neither and leaves the score at "--".
    for (const auto& [level, called] : {std::pair{1, true}, {2, false}}) {
        Game game({.record = {{"snooker", {{"tl", level}}}}});
        startTask(game, level);
        Cueist cueist(game);
        game.runUntil([&] { return cueist.isMyTurn(); });
        cueist.play(missedShot(cueist.session()->getSimulator()));
        const QStringList messages = cueist.session()->tableView().messages();
        EXPECT_EQ(
            std::ranges::any_of(messages, [](const QString& message) { return message.startsWith("Foul"); }),
            called)
            << level << ": " << messages.join('|').toStdString();
        EXPECT_EQ(game.text("score"), called ? "-6" : "--") << level; // A miss of the pink.
    }
}

/// Plays a soft shot on level 2's table without reds, and lets the clock run out in one long frame after
/// `framesBefore` frames of the shot, if it rolls that long. Gives the frames it rolled and the verdict.
std::pair<int, QString> clearAgainstTheClock(int framesBefore)
{
    Game game({.record = {{"snooker", {{"tl", 2}}}}});
    startTask(game, 2);
    Cueist cueist(game);
    game.runUntil([&] { return cueist.isMyTurn(); });
    ISimulator& table = cueist.session()->getSimulator();
    // Walks over a copy of the list, since removing a ball changes the original.
    for (BallBase* ball : std::vector(table.allBalls())) {
        if (!ball->isCueBall())
            table.removeBall(*ball);
    }
    cueist.choose = [](const ISimulator&) { return Shot{.rotation = 0, .impulse = 20, .place = {-330, 0}}; };
    // Steps the cueist until the turn is no longer its own, so that the frames counted below begin
    // with the shot already under way.
    game.runUntil([&] {
        cueist.step();
        return !cueist.isMyTurn();
    });
    int frames = 0;
    for (; frames < framesBefore && table.state().isInturn(); ++frames)
        game.runFrames();
    // Skipped when the balls came to rest earlier. Otherwise the 60 seconds pass as one more frame
    // of the shot, which is why it is counted too.
    if (frames == framesBefore) {
        game.platform().clock.tick(60'000);
        ++frames;
    }
    game.runUntil([&] { return game.has("continueButton"); }, 120);
    return {frames, game.settle().text("message1")};
}

TEST(Training, AShotThatClearsTheTableAsTheClockRunsOutStillPasses)
{
    // The limit is far beyond any real roll, so this run measures the undisturbed shot. If it
    // rolls for 300 frames, the second run makes frame 299 the long one, with a frame still to
    // roll when time is up, and fails. The third makes frame 300 the long one, in which the table
    // is cleared as well, and passes.
    const int rolling = clearAgainstTheClock(100'000).first;
    EXPECT_EQ(clearAgainstTheClock(rolling - 2).second, "Level Failed!");
    EXPECT_EQ(clearAgainstTheClock(rolling - 1).second, "Level Completed!");
}

TEST(Training, TheRewardIsSavedWithTheLevelBeforeTheResultHasSlidIn)
{
    Game game({.record = {{"coin", 0}, {"snooker", {{"tl", 2}}}}});
    // Opens the result screen directly and runs no frames before the check, so the saving must
    // happen while it opens. A player leaving during the slide then keeps both the level and the
    // 200 coins.
    game.services().open<SnookerTrainingEnd>(SnookerTrainingStats{.level = 2, .levelCompleted = true});
    EXPECT_EQ(std::pair(game.record().trainingLevel(), game.record().coin()), std::pair(3, 200));
}

TEST(Training, ThePausedClockStandsStillAndAPaidGuideCostsOnce)
{
    Game game({.record = {{"aim", 2}, {"snooker", {{"tl", 2}}}}});
    startTask(game, 2);
    game.settle().tap("btnClose").settle().tap("bAim").settle();
    EXPECT_EQ(game.record().aim(), 2) << "the ball is still in hand";

    game.tap("btnClose").settle().tap("btnSetting");
    const int secondsLeft = game.text("timer").toInt();
    game.runSeconds(90).tap("PopUpIGSetting.btnClose").runSeconds(0.3);
    EXPECT_NEAR(game.text("timer").toInt(), secondsLeft, 1);

    // A drag of one pixel is enough for the aid to be accepted afterwards. It is then used twice
    // for a single charge, from 2 to 1.
    game.drag({400, 300}, {401, 300}).settle();
    for (int use = 0; use < 2; ++use)
        game.tap("btnClose").runSeconds(0.5).tap("bAim").runSeconds(0.5);
    EXPECT_EQ(game.record().aim(), 1);
    EXPECT_TRUE(game.has("animation"));
}

TEST(QuickFire, PotsAddTimeAndRaiseTheMultiplierAndTheCueBallTakesBothAway)
{
    Game game;
    PoolTrainingHud& hud = game.services().open<PoolTrainingHud>();
    // 60 calls make one second of the clock, so 180 calls take off 3.
    const auto runClock = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            hud.updateClock();
    };
    for (int ball = 1; ball <= 6; ++ball)
        hud.updatePotted(ball);
    runClock(180);
    EXPECT_EQ(game.text("t"), "3:07"); // 120 + 6 x 10 + 10 for the full row - 3.
    EXPECT_EQ(game.text("sc"), "650");
    EXPECT_EQ(game.text("PoolTrainingHud.m"), "1.5x");

    // The clock goes from 187 to 187 - 30 + 8 - 1 = 164 seconds, which is 2:44. The score gains
    // just 100.
    hud.updateTurn(false, 3);
    hud.updatePotted(0);
    hud.updatePotted(7);
    runClock(60);
    EXPECT_EQ(game.text("t"), "2:44"); // - 30 + 8 in the third rack - 1.
    EXPECT_EQ(game.text("sc"), "750");
    // The longest run is kept after the cue ball has ended it. Had the run gone on, ball 7 would
    // make this 7.
    EXPECT_EQ(hud.getResult().maxcombo, 6);
}

TEST(QuickFire, ARunEndsWithItsClockAndPaysForTheScore)
{
    Game game({.record = {{"coin", 0}}});
    Cueist cueist(game);
    game.tap("a3").settle().tap("m1").waitFor<PoolTraining>();
    game.settle().runUntil(
        [&] {
            cueist.step();
            // 200 points are worth two coins, so the payment checked below cannot be a trivial 0.
            // From here on nobody plays and the clock runs down.
            return game.text("sc").toInt() >= 200;
        },
        120);
    game.runUntil([&] { return game.has("continueButton"); }, 300).settle();
    EXPECT_GE(game.record().coin(), 2);
    // Whole hundreds are paid: a score of 250 gives 2 coins.
    EXPECT_EQ(game.record().coin(), game.text("score").toInt() / 100);
    EXPECT_FALSE(game.platform().desktop().keepsAwake);
    EXPECT_EQ(game.tap("continueButton").waitFor<PoolTraining>().getSimulator().simType(), SimType::Pool9);
}

} // namespace
} // namespace brix::test
