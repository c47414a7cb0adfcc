/*
 * Moves a simulated clock by hand to check when timers fire, what silences them and how a long
 * pause is taken.
 */
#include "platform/desktop/FramePump.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Clock, TimersFireOnTimeAndDieWithTheirContext)
{
    TestPlatform platform;
    Clock& clock = platform.clock;
    auto doomed = std::make_unique<QObject>();
    std::string fired;
    const Timer second = clock.after(1000, &clock, [&] { fired += "second "; });
    clock.after(500, doomed.get(), [&] { fired += "orphan "; });
    clock.after(500, &clock, [&] { fired += "stopped "; }).stop();
    clock.every(400, &clock, [&] { fired += "beat "; });
    doomed.reset();

    // 59 frames make about 983 ms, enough for the beats at 400 and 800 but not for the second.
    platform.runFrames(59);
    EXPECT_EQ(fired, "beat beat ");
    EXPECT_TRUE(second.isActive());
    platform.runFrames(1);
    EXPECT_EQ(fired, "beat beat second ");
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(clock.runTime(), 1000);
}

TEST(Clock, AStallIsNotMadeUpInARush)
{
    Clock clock;
    int beats = 0;
    clock.every(100, &clock, [&] { ++beats; });
    // The stall covers fifty intervals, yet one beat is made up.
    clock.tick(5000);
    clock.tick();
    EXPECT_EQ(beats, 1);

    // A frame 3 ms late keeps to the old rhythm; one 800 ms late starts a new rhythm from now.
    EXPECT_DOUBLE_EQ(FramePump::nextDueMs(100, 103), 100 + Clock::frameMs);
    EXPECT_DOUBLE_EQ(FramePump::nextDueMs(100, 900), 900 + Clock::frameMs);
}

} // namespace
} // namespace brix::test
