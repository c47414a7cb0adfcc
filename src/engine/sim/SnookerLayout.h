#pragma once

#include "engine/physics/Vec2.h"
#include "engine/sim/BallColor.h"

#include <vector>

namespace brix {

struct BallPlacement {
    BallColor color = BallColor::Red;
    /// Table pixels. The table drops the fraction towards zero.
    Vec2 position;
};

/// The balls of a training level.
struct SnookerLayout {
    /// Placed one by one, in this order. One of them is the white.
    std::vector<BallPlacement> balls;
    /// Reds racked behind the pink spot afterwards: 0, 6 (levels 7 and 9) or 10 (levels 10 to 12).
    int rackedReds = 0;
};

} // namespace brix
