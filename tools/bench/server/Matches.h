#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace brix::bench {

struct RelayFigures {
    long players = 0; ///< Those who got into a room.
    long lostMessages = 0;
    std::vector<double> delaysMs; ///< From one player's send to the other's receipt.
};

/// Pairs the players in rooms over WebSockets and calls `onStart`. Then, for `duration`, each sends the
/// other one action a second and a heartbeat every three.
RelayFigures playMatches(std::uint16_t port, long players, std::chrono::seconds duration,
                         const std::function<void()>& onStart);

} // namespace brix::bench
