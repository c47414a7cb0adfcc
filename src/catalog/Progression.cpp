/*
 * Computes levels, badges and upgrade prices from small threshold tables, with results held within
 * the range of an int.
 */
#include "catalog/Progression.h"

#include <algorithm>
#include <limits>

namespace brix {

int saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int levelUpRequire(int level)
{
    constexpr struct {
        int from;
        double expPerLevel;
    } bands[] = {{20, 4}, {30, 5}, {40, 6}, {60, 7}, {80, 9}, {100, 13.5}, {150, 16}};

    double expPerLevel = 3;
    // The bands ascend and the last one reached wins, so their order matters: level 35 passes 20
    // and 30 and needs 5 * 35 = 175.
    for (const auto& band : bands) {
        if (level >= band.from)
            expPerLevel = band.expPerLevel;
    }
    return saturated(static_cast<std::int64_t>(expPerLevel * level));
}

int getNickLevel(int level)
{
    constexpr int promotions[] = {10, 20, 40, 60, 80, 110, 150};
    return 1 + static_cast<int>(std::ranges::count_if(promotions, [&](int from) { return level >= from; }));
}

int cueUpgradeCost(CueTrait trait, int level)
{
    constexpr int aimRates[] = {5000, 16000, 32000};
    constexpr int powerRates[] = {1000, 8000, 16000};
    const int band = level < 5 ? 0 : level < 8 ? 1 : 2;
    const std::int64_t rate = (trait == CueTrait::Aim ? aimRates : powerRates)[band];
    // Limiting the square first keeps the product within 64 bits. Aim at level 5 costs 16000 * 25
    // = 400000.
    return saturated(rate * saturated(std::int64_t{level} * level));
}

} // namespace brix
