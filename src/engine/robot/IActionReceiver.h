#pragma once

#include "engine/sim/SimAction.h"

namespace brix {

/// Where a robot delivers its actions, to be fed to the table like a remote player's.
class IActionReceiver {
public:
    virtual ~IActionReceiver() = default;

    virtual void input(const SimAction& action) = 0;
};

} // namespace brix
