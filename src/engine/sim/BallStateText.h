#pragma once

#include "engine/physics/Vec2.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The two texts that describe a table after a shot, and that keep a peer's table in step with it.
namespace brix {

class BallBase;

struct BallPosition {
    int index = 0;
    Vec2 metres;
};

/// The balls that are on the table, as in `["0,-20.5,3.25","1,18,0"]`.
std::string writeActiveBalls(std::span<BallBase* const> balls);
/// The balls' indexes, as in `[3,0]`.
std::string writePottedBalls(std::span<BallBase* const> balls);

/// None for a malformed text, or one with a position off the table.
std::optional<std::vector<BallPosition>> readActiveBalls(std::string_view text);
std::optional<std::vector<int>> readPottedBalls(std::string_view text);

} // namespace brix
