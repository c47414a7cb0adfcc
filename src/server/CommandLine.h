#pragma once

#include "server/Server.h"

#include <optional>
#include <vector>

namespace brix::server {

inline constexpr char usage[] = R"(usage: brix-server [OPTION]...
The back end and the game server of Brix.

  --data DIR             where everything is stored (brix-data)
  --listen ADDRESS       the address to listen on; 0.0.0.0 for all (127.0.0.1)
  --http-port PORT       for the back end and the tunnel; 0 for any free one (8888)
  --game-port PORT       for the game server; 0 for any free one (9933)
  --public-url URL       the root under which games reach the back end (the host that they ask for)
  --robot-after SECONDS  how long a player waits for an opponent before getting a robot (12)
  --help                 show this text
)";

/// Takes the arguments after the program's name, and gives nothing for --help. Throws
/// `std::invalid_argument`, worded for the operator.
std::optional<ServerOptions> parseCommandLine(const std::vector<std::string>& arguments);

} // namespace brix::server
