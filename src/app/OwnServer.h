#pragma once

#include "server/Server.h"

namespace brix {

class Platform;

/// Without a back end in its settings the game is its own: this starts a server on loopback, with its
/// data in the installation's folder, and points the settings at it. Null when there is no need, or when
/// it cannot start; the game then plays offline.
std::unique_ptr<server::Server> startOwnServer(Platform& platform);

} // namespace brix
