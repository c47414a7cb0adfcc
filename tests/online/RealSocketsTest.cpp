#include "online/OnlineGame.h"
#include "platform/desktop/NetworkHttp.h"
#include "platform/desktop/NetworkSockets.h"
#include "server/Server.h"

#include <QCoreApplication>
#include <QTimer>

namespace brix::test {
namespace {

/// Lets the real network work until `done` holds. The limit only keeps a fault from hanging the test.
bool waitUntil(const std::function<bool()>& done)
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(std::chrono::seconds(30));
    while (!done() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

bool hears(OnlineGame& game, const QString& event)
{
    return waitUntil([&] { return game.events.contains(event); }) && game.events.removeOne(event);
}

TEST(RealSockets, APlayerOnAWebSocketMeetsOneInTheTunnelAndBothNoticeTheServerGo)
{
    const QTemporaryDir data;
    std::optional<server::Server> server(std::in_place,
                                         server::ServerOptions{.dataFolder = data.path().toStdString()});
    const SocketAddress open{"127.0.0.1", server->gamePort()};
    const SocketAddress blocked{"127.0.0.1", 1};
    OnlineGame direct({.address = "direct-player"});
    OnlineGame tunnelled({.address = "tunnelled-player"});

    for (const auto& [game, address] : {std::pair{&direct, open}, std::pair{&tunnelled, blocked}}) {
        Platform& platform = game->platform;
        platform.http = std::make_unique<NetworkHttp>(platform.clock);
        platform.sockets = std::make_unique<NetworkSockets>(platform.clock);
        game->moth.server().setServerRoot("http://127.0.0.1:" + QString::number(server->httpPort()));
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

    const QString record(200'000, 'r');
    direct.sfs.sendData(record);
    tunnelled.sfs.sendData(record);
    EXPECT_TRUE(hears(direct, record));
    EXPECT_TRUE(hears(tunnelled, record));

    direct.sfs.sendData("last words");
    direct.sfs.logOut();
    ASSERT_TRUE(hears(tunnelled, "userExitRoom"));
    EXPECT_THAT(tunnelled.heard(), ElementsAre("last words"));

    direct.sfs.connect({open.host, open.port}, "snooker1");
    ASSERT_TRUE(hears(direct, "ready"));
    server.reset();
    EXPECT_TRUE(hears(direct, "connectionLost"));
    EXPECT_TRUE(hears(tunnelled, "connectionLost"));
}

} // namespace
} // namespace brix::test
