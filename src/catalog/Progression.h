#pragma once

#include <cstdint>

namespace brix {

/// The nearest 32-bit value, so that a count stops at its end and never wraps round to a loss.
int saturated(std::int64_t value);

/// The experience needed to leave `level`.
int levelUpRequire(int level);
/// The rank badge of a level, 1 to 8.
int getNickLevel(int level);

/// The two things about a cue that can be upgraded.
enum class CueTrait { Aim, Power };

/// The coins that raise a trait from `level` to the next.
int cueUpgradeCost(CueTrait trait, int level);

} // namespace brix
