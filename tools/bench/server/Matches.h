#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace brix::bench {

struct RelayFigures {
    long players = 0;  ///< Those who got into a room.
    long unseated = 0; ///< Those whom the server turned away.
    long lostMessages = 0;
    std::vector<double> delaysMs; ///< From one player's send to the other's receipt.
};

/// Pairs the players numbered from `firstPlayer` in rooms over WebSockets, and calls `start` until it
/// returns true, keeping the connections alive in between. Then, for `duration`, each sends the other one
/// action a second and a heartbeat every three.
RelayFigures playMatches(std::uint16_t port, long firstPlayer, long players, std::chrono::seconds duration,
                         const std::function<bool()>& start);

} // namespace brix::bench
