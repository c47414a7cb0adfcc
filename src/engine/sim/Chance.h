#pragma once

#include <functional>

namespace brix {

/// Gives a fresh number from [0, 1) at each call.
using Chance = std::function<double()>;

} // namespace brix
