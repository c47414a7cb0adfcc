#pragma once

#include "engine/sim/SimType.h"
#include "ui/screen/TrainingEnd.h"

namespace brix {

struct QuickFireResult {
    int score = 0;
    int rack = 1;
    int potted = 0;
    int maxcombo = 0;
    int shots = 0;
    /// Seconds played.
    int elapse = 0;
};

/// Closes a quick-fire game: shows the result and pays a coin for every hundred points.
class PoolTrainingEnd final : public TrainingEnd {
public:
    PoolTrainingEnd(Services& services, SimType game, const QuickFireResult& result);
};

} // namespace brix
