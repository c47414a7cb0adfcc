/*
 * Checks the server's account of time, which for each device leaves out the frames of that device
 * itself.
 */
#include "support/TestServer.h"

#include <QThread>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

using namespace std::chrono_literals;

TEST(TestServer, TellsHowLongWhatRunsElsewhereThanOnEachDeviceTook)
{
    TestServer server;
    TestPlatform mine({.address = "mine"});
    TestPlatform theirs({.address = "theirs"});
    server.join(mine);
    server.join(theirs);
    const QObject alive;
    // The sleep takes 50 ms of real time within their frame, so it must count for mine and not for
    // theirs. Differences are compared, since both totals may hold earlier work.
    theirs.clock.post(&alive, [] { QThread::msleep(50); });
    const auto mineBefore = server.timeElsewhere(mine);
    const auto theirsBefore = server.timeElsewhere(theirs);
    server.runFrames(2);
    EXPECT_GE(server.timeElsewhere(mine) - mineBefore, 50ms) << "the other device's frame was left out";
    EXPECT_LT(server.timeElsewhere(theirs) - theirsBefore, 50ms) << "a device's own frame was counted";
}

} // namespace
} // namespace brix::test
