/*
 * Plays a match between two complete games over a server process on the local machine, once with
 * working sockets and once with sockets that are dead. The fixture starts the server and gives
 * each game real network classes in place of the test ones. A test server is still shared by both,
 * but only to keep their frames in step. The test then has one player break and waits until the
 * other side's table and statistics agree.
 */
#include "bench/server/ServerProcess.h"
#include "driver/Club.h"
#include "platform/desktop/NetworkHttp.h"
#include "platform/desktop/NetworkSockets.h"
#include "ui/screen/MainMenu.h"

#include <QThread>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

enum class Route { Direct, Tunnel };

class RealServer : public testing::TestWithParam<Route> {
protected:
    GameSetup player(const QString& name)
    {
        // The device takes the real time because the server is a separate process with a clock of
        // its own. The prepare function captures the fixture, which therefore has to outlive the
        // games.
        GameSetup setup = memberSetup(name, PvpMode::Regular, m_stepper);
        setup.device.time = QDateTime::currentMSecsSinceEpoch();
        setup.prepare = [this](TestPlatform& device) {
            device.settings.backEndRoot = "http://127.0.0.1:" + QString::number(m_process.httpPort());
            device.http = std::make_unique<NetworkHttp>(device.clock);
            if (GetParam() == Route::Direct)
                device.sockets = std::make_unique<NetworkSockets>(device.clock);
            else
                device.sockets = std::make_unique<DeadSockets>(device.clock);
            // Left to race ahead, the game's clock would give up on answers that are still on their way.
            QObject::connect(&device.clock, &Clock::frame, [] { QThread::msleep(3); });
        };
        return setup;
    }

private:
    // Declared before the process that works in it, so the folder exists when the server starts
    // and is deleted only after the process object is gone.
    QTemporaryDir m_data;
    bench::ServerProcess m_process{m_data.path().toStdString()};
    /// Only steps both games together: nothing is sent to it.
    std::shared_ptr<TestServer> m_stepper = std::make_shared<TestServer>();
};

TEST_P(RealServer, TwoGamesMeetAndSeeTheSameBreak)
{
    Club club(player("Ann"), player("Bob"));
    club.ann.game.waitFor<MainMenu>();
    club.bob.game.waitFor<MainMenu>();
    club.bob.game.settle();
    club.startMatch(SimType::Pool9);
    const auto seenBy = [](const Member& member, bool first) {
        return describeMatch(member.table(), member.match()->stats(), first);
    };
    // Kept from before the break: two untouched racks would also agree, so the later comparison
    // needs proof that Bob's table changed.
    const std::string racked = seenBy(club.bob, false);

    club.ann.cueist.play({.impulse = 2500, .place = {-300, 0}});
    // Ann opened the match, so her view is described as the first player's and Bob's as the
    // second's, which makes the two texts comparable. Running out of the limit throws.
    EXPECT_NO_THROW(
        club.bob.game.runUntil([&] { return seenBy(club.bob, false) == seenBy(club.ann, true); }, 20));
    EXPECT_NE(seenBy(club.bob, false), racked);
    // A robot opponent would mean that the two games had not met each other.
    EXPECT_FALSE(club.ann.match()->withRobot() || club.bob.match()->withRobot());
}

INSTANTIATE_TEST_SUITE_P(Online, RealServer, testing::Values(Route::Direct, Route::Tunnel),
                         [](const auto& info) { return info.param == Route::Direct ? "direct" : "tunnel"; });

} // namespace
} // namespace brix::test
