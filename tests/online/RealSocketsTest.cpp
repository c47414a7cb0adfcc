/*
 * Runs a real server and two games over the machine's own network, one on a direct socket and one
 * whose port is blocked. It follows them from the first probe through a shared room to the loss of
 * the server.
 */
#include "online/RealNetwork.h"
#include "server/Server.h"

namespace brix::test {
namespace {

TEST(RealSockets, APlayerOnAWebSocketMeetsOneInTheTunnelAndBothNoticeTheServerGo)
{
    const QTemporaryDir data;
    // Held in an optional so that the test can destroy it while both games are connected.
    std::optional<server::Server> server(std::in_place,
                                         server::ServerOptions{.dataFolder = data.path().toStdString()});
    const SocketAddress open{"127.0.0.1", server->gamePort()};
    // Nothing is expected to listen on port 1, so the probe fails and the connection has to go
    // through the HTTP port.
    const SocketAddress blocked{"127.0.0.1", 1};
    OnlineGame direct({.address = "direct-player"});
    OnlineGame tunnelled({.address = "tunnelled-player"});

    for (const auto& [game, address] : {std::pair{&direct, open}, std::pair{&tunnelled, blocked}}) {
        Platform& platform = game->platform;
        useRealNetwork(*game, "http://127.0.0.1:" + QString::number(server->httpPort()));
        game->online.identity.registeUser("Guest", {});

        std::optional<bool> reachable;
        platform.sockets->probe(address, game, [&](bool answer) { reachable = answer; });
        ASSERT_TRUE(waitUntil([&] { return reachable.has_value(); }));
        EXPECT_EQ(reachable, game == &direct);

        game->sfs.connect({address.host, address.port}, "snooker1");
        ASSERT_TRUE(hears(*game, "ready"));
        game->sfs.requestQuickMatch();
        ASSERT_TRUE(hears(*game, "roomJoin"));
    }

    // Longer than 65,535 bytes, the most that WebSocket's 16-bit length field can state.
    const QString record(200'000, 'r');
    direct.sfs.sendData(record);
    tunnelled.sfs.sendData(record);
    EXPECT_TRUE(hears(direct, record));
    EXPECT_TRUE(hears(tunnelled, record));

    direct.sfs.sendData("last words");
    direct.sfs.logOut();
    ASSERT_TRUE(hears(tunnelled, "userExitRoom"));
    // Only these words may be left: they arrived although the sender logged out at once, and the
    // player's own record was not sent back.
    EXPECT_THAT(tunnelled.heard(), ElementsAre("last words"));

    direct.sfs.connect({open.host, open.port}, "snooker1");
    ASSERT_TRUE(hears(direct, "ready"));
    server.reset();
    EXPECT_TRUE(hears(direct, "connectionLost"));
    EXPECT_TRUE(hears(tunnelled, "connectionLost"));
}

} // namespace
} // namespace brix::test
