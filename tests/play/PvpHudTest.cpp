/*
 * Lets Ann's first turn run out and counts the "timeup" sounds on both sides at chosen clock
 * readings.
 */
#include "driver/Club.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(PvpHud, TheClockTicksInTheLastFiveSecondsOfTheOwnTurnOnly)
{
    Club club;
    club.startMatch(SimType::Pool8);
    const auto ticks = [](Member& member) {
        return member.game.platform().speakers().played.count("timeup");
    };
    Game& game = club.ann.game;
    const auto runTo = [&](const char* digits) {
        game.runUntil([&] { return game.text("timer") == digits; });
    };
    EXPECT_EQ(game.text("timer"), "30");
    runTo("06");
    EXPECT_EQ(ticks(club.ann), 0);
    runTo("00");
    EXPECT_FALSE(club.ann.match()->stats().myTurn());
    // The clock has begun again for Bob's turn, and Ann's count must stay at five while it runs.
    EXPECT_EQ(game.runSeconds(1.1).text("timer"), "29");
    EXPECT_EQ(ticks(club.ann), 5);
    EXPECT_EQ(ticks(club.bob), 0);
}

} // namespace
} // namespace brix::test
