/*
 * Feeds hand-made shot verdicts to the score keeper and checks when a frame or rack is decided,
 * and for whom. A verdict is written into the table's state and the stats are then updated from
 * it, so the balls left on the table count as much as the points. An update does not pass the
 * turn, even at the end of a break: successive verdicts belong to the same player until switchTurn
 * is called.
 */
#include "play/match/PvpStats.h"

#include "driver/Game.h"
#include "engine/sim/Tables.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// A score keeper whose verdicts are given by hand.
struct Scoreboard {
    // The table is declared before the stats because they are created from it; it is therefore
    // built first and destroyed last.
    Scoreboard(Game& game, SimType type, bool meBreak)
        : table(makeSimulator(type, {}))
        , stats(PvpStats::create(*table, {.gameType = type,
                                          .me = PlayerData::fromObject({}, game.services().moth),
                                          .op = PlayerData::fromObject({}, game.services().moth),
                                          .meBreak = meBreak}))
    {}

    // Puts the verdict in place of the whole table state, then scores it. colorRequired is carried
    // over from the old state, since the hand-made verdicts don't set it and would otherwise reset
    // it.
    ShotOutcome judge(SimState verdict)
    {
        verdict.colorRequired = table->state().colorRequired;
        table->state() = verdict;
        return stats->update();
    }

    std::unique_ptr<ISimulator> table;
    std::unique_ptr<PvpStats> stats;
};

TEST(PvpStats, AFrameEndsEarlyOnlyWhenAVisitEndsBeyondThePointsLeftAndTen)
{
    Game game;
    Scoreboard frame(game, SimType::Snooker, false);
    const auto& stats = static_cast<const SnookerPvpStats&>(*frame.stats);
    // The opponent scores lead + 4 and then fouls for 4, which leaves him exactly `lead` ahead:
    // not beyond the limit, so play goes on. One more point takes him over it, but the frame is
    // decided only by the next verdict that ends the visit.
    const int lead = stats.pointsAvailable() + 10;

    const ShotOutcome century =
        frame.judge({.currentBreak = lead + 4, .pointsEarned = lead + 4, .break100 = true});
    EXPECT_FALSE(century.decided || century.myCentury);
    EXPECT_TRUE(stats.result().break100);

    EXPECT_FALSE(frame.judge({.foul = Foul::WrongOrder, .endOfBreak = true, .pointsEarned = -4}).decided)
        << "reds and colours are still on";
    EXPECT_EQ(stats.side(true).score, 4);
    EXPECT_EQ(stats.result().op.get(Stat::snooker_score), lead);

    frame.judge({.pointsEarned = 1});
    EXPECT_TRUE(frame.judge({.endOfBreak = true}).decided);
    EXPECT_FALSE(stats.result().meWin);
}

/// A frame down to the black, the pink having just gone down to leave the scores at `mine` to `theirs`.
Scoreboard blackAlone(Game& game, int mine, int theirs)
{
    // The pink's 6 are held back for the last verdict, and the opponent's points come from a foul.
    // For 10 to 6 the steps are 4:0, 4:6 and 10:6. The other balls must go before that last
    // verdict, so that it is judged with only the black left.
    Scoreboard frame(game, SimType::Snooker, true);
    frame.judge({.pointsEarned = mine - 6});
    frame.judge({.foul = Foul::WrongOrder, .endOfBreak = true, .pointsEarned = -theirs});
    for (BallBase* ball : std::vector(frame.table->allBalls())) {
        if (!ball->isCueBall() && ball->color() != BallColor::Black)
            frame.table->removeBall(*ball);
    }
    frame.judge({.state = TurnState::TurnOver, .pointsEarned = 6, .ballPotted = 1});
    // Returning by value is possible because the table lives on the heap: its address, which the
    // stats were created with, stays the same when the pointers move.
    return frame;
}

TEST(PvpStats, WithOnlyTheBlackLeftTheFirstScoreOrFoulSettlesTheFrameUnlessTheScoresAreLevel)
{
    using enum TurnState;
    const SimState safety{.state = TurnOver, .endOfBreak = true};
    const SimState miss{.state = TurnOver, .foul = Foul::Miss, .endOfBreak = true, .pointsEarned = -7};
    const SimState inOff{.state = TurnOver, .foul = Foul::CuePotted, .endOfBreak = true, .pointsEarned = -7};
    const SimState potted{.state = GameEnd, .pointsEarned = 7, .ballPotted = 1};
    enum class Frame { GoesOn, Won, Lost, Respotted };
    using enum Frame;
    struct Case {
        const char* shot;
        int mine;
        int theirs;
        SimState verdict;
        Frame frame;
    };
    const Case cases[] = {
        {"a safety", 10, 6, safety, GoesOn},
        {"a missed black", 10, 6, miss, Lost},
        {"an in-off", 10, 6, inOff, Lost},
        {"a foul by a player who stays ahead", 20, 6, inOff, Won},
        {"the black potted from behind", 6, 12, potted, Won},
        {"a foul that levels", 13, 6, miss, Respotted},
        {"the black potted to level", 6, 13, potted, Respotted},
    };
    Game game;
    for (const auto& [shot, mine, theirs, verdict, frame] : cases) {
        SCOPED_TRACE(shot);
        Scoreboard board = blackAlone(game, mine, theirs);
        const ShotOutcome outcome = board.judge(verdict);
        EXPECT_EQ(outcome.decided, frame == Won || frame == Lost);
        EXPECT_EQ(board.stats->result().meWin, frame == Won);
        EXPECT_EQ(outcome.respottedBlack, frame == Respotted);
        ASSERT_EQ(board.table->allBalls().size(), 2U);
        if (frame != Respotted)
            continue;
        EXPECT_EQ(board.table->allBalls().back()->position(), snookerSpot(BallColor::Black));
        // The potted verdict came in as GameEnd, so the update itself must have put the table back
        // to waiting for a placed cue ball.
        EXPECT_TRUE(board.table->state().isWaitingPlace());
        // The re-spotted black is decided in turn by its first score or foul.
        for (const auto& [next, decides, won] :
             {std::tuple{safety, false, false}, {potted, true, true}, {miss, true, false}}) {
            // Each follow-up gets a new board brought to the same tie, since a verdict changes the
            // score for good.
            Scoreboard again = blackAlone(game, mine, theirs);
            again.judge(verdict);
            EXPECT_EQ(again.judge(next).decided, decides);
            EXPECT_EQ(again.stats->result().meWin, won);
        }
    }
}

TEST(PvpStats, AClearanceIsAWinInTheFirstVisitWithEnoughPots)
{
    struct Case {
        bool meBreak;
        int turnsPassed;
        TurnState end;
        int pots;
        bool meWin;
        bool clearance;
    };
    using enum TurnState;
    Game game;
    // The parity of turnsPassed, together with meBreak, tells who is at the table. With GameEndWin
    // that player wins, with GameEnd he loses. A clearance needs my own win in my first visit with
    // 9 pots: one pass after the opponent's break qualifies, while 8 pots, a second visit after
    // two passes, or the opponent's own run do not.
    for (const auto& [meBreak, turnsPassed, end, pots, meWin, clearance] : {
             Case{false, 1, GameEndWin, 9, true, true},
             Case{true, 0, GameEndWin, 8, true, false},
             Case{true, 2, GameEndWin, 9, true, false},
             Case{true, 0, GameEnd, 9, false, false},
             Case{false, 0, GameEndWin, 9, false, false},
             Case{true, 1, GameEnd, 0, true, false},
         }) {
        Scoreboard rack(game, SimType::Pool9, meBreak);
        for (int turn = 0; turn < turnsPassed; ++turn)
            rack.stats->switchTurn(false);
        EXPECT_TRUE(rack.judge({.state = end, .ballPotted = pots}).decided);
        EXPECT_EQ(std::pair(rack.stats->result().meWin, rack.stats->result().clearance),
                  std::pair(meWin, clearance))
            << meBreak << ' ' << turnsPassed << ' ' << pots;
    }
}

} // namespace
} // namespace brix::test
