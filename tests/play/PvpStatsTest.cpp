#include "play/match/PvpStats.h"

#include "driver/Game.h"
#include "engine/sim/Tables.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// A score keeper whose verdicts are given by hand.
struct Scoreboard {
    Scoreboard(Game& game, SimType type, bool meBreak)
        : table(makeSimulator(type, {}))
        , stats(PvpStats::create(*table, {.gameType = type,
                                          .me = PlayerData::fromObject({}, game.services().moth),
                                          .op = PlayerData::fromObject({}, game.services().moth),
                                          .meBreak = meBreak}))
    {}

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
