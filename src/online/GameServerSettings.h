#pragma once

#include "wire/Messages.h"

#include <QString>

namespace brix {

/// Where and how the game server is reached.
struct GameServerSettings {
    QString GAME_HOST;
    int GAME_PORT = 9933;
    QString GAME_ZONE = wire::defaultZone;
    int GAME_HEARTBEAT = 3000; ///< Milliseconds.
    /// Where the WebSocket is on that host, such as the path of a reverse proxy.
    QString GAME_PATH = "/";
};

} // namespace brix
