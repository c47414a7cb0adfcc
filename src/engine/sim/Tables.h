#pragma once

#include "engine/sim/SimPool.h"
#include "engine/sim/SimSnooker.h"

namespace brix {

/// A table racked for a whole game.
inline std::unique_ptr<ISimulator> makeSimulator(SimType type, const TableSetup& setup = {})
{
    if (type == SimType::Snooker)
        return std::make_unique<SimSnooker>(setup);
    if (type == SimType::Pool8)
        return std::make_unique<SimPool8>(setup);
    return std::make_unique<SimPool9>(setup);
}

} // namespace brix
