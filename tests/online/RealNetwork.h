#pragma once

#include "online/OnlineGame.h"
#include "platform/desktop/NetworkHttp.h"
#include "platform/desktop/NetworkSockets.h"

#include <QCoreApplication>
#include <QTimer>

namespace brix::test {

/// Lets the real network work until `done` holds. The limit only keeps a fault from hanging the test.
inline bool waitUntil(const std::function<bool()>& done)
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(std::chrono::seconds(30));
    while (!done() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

inline bool hears(OnlineGame& game, const QString& event)
{
    return waitUntil([&] { return game.events.contains(event); }) && game.events.removeOne(event);
}

/// Puts the game on the machine's own network, with its back end at `root`.
inline void useRealNetwork(OnlineGame& game, const QString& root)
{
    Platform& platform = game.platform;
    platform.http = std::make_unique<NetworkHttp>(platform.clock);
    platform.sockets = std::make_unique<NetworkSockets>(platform.clock);
    game.moth.server().setServerRoot(root);
}

} // namespace brix::test
