#pragma once

#include "../Bench.h"

namespace brix::bench {

/// Loads a real brix-server on loopback with this many players in matches (10000) and ten times as many
/// in its store. False when a message or a save was lost, or the server did not stop cleanly.
bool runServer(Amount players);

} // namespace brix::bench
