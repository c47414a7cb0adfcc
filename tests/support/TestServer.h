#pragma once

#include "support/TestPlatform.h"

#include <chrono>

namespace brix::server {
struct HttpRequest;
}

namespace brix::test {

/// A game's request as it arrives at the server.
server::HttpRequest forServer(const HttpRequest& request);

/// The real back end and game server, in memory, for any number of devices. Its time is that of whichever
/// joined device has run furthest, so `TestPlatform::runFrames` is enough for a single one.
/// Link `brix_test_server` to use it.
class TestServer {
public:
    explicit TestServer(double robotAfterSeconds = 12);
    ~TestServer();

    /// Puts the device on this server's network, for as long as both live. Paths that the device has a
    /// script for keep it. Each device needs a `Device::address` of its own to be a player of its own.
    void join(TestPlatform& device);

    /// Steps every joined device, in turns.
    void runFrames(int count = 1);
    void runSeconds(double seconds);

    /// The time taken so far by what would run elsewhere than on `device` in play: the server's own work,
    /// which here runs within the devices' frames, and the other devices' frames.
    std::chrono::nanoseconds timeElsewhere(const TestPlatform& device) const;

    /// Cuts the device's connection to the game server, direct or tunnelled. Both ends notice.
    void dropConnection(const TestPlatform& device);

    /// Off: no HTTP request is answered, the tunnel's included.
    bool backEndReachable = true;
    /// Off: new WebSockets are refused, so that games use the tunnel.
    bool webSocketsAllowed = true;
    /// Every game message takes a frame and up to this long on top, each way, and keeps its place in line.
    double maxDelayMs = 0;

private:
    class Network;
    std::unique_ptr<Network> m_network;
};

} // namespace brix::test
