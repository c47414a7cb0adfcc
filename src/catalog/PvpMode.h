#pragma once

#include "engine/sim/SimType.h"

namespace brix {

/// The online modes, under the numbers by which rooms and the menu know them.
enum class PvpMode { Novice = 1, Regular, Expert, Hardcore, Friend };

struct PvpRules {
    /// The entry fee in coins.
    int matchCost = 0;
    int scoreMultiplier = 1;
    int snookerShotSeconds = 30;
    int poolShotSeconds = 30;
    /// Without it there is no aiming guide, whatever the player holds.
    bool hasGuide = true;

    int shotSeconds(SimType game) const
    {
        return game == SimType::Snooker ? snookerShotSeconds : poolShotSeconds;
    }
};

constexpr PvpRules rulesOf(PvpMode mode)
{
    switch (mode) {
    case PvpMode::Novice: return {.matchCost = 150, .scoreMultiplier = 1};
    case PvpMode::Regular: return {.matchCost = 500, .scoreMultiplier = 2};
    case PvpMode::Expert: return {.matchCost = 5000, .scoreMultiplier = 3, .poolShotSeconds = 20};
    case PvpMode::Hardcore: return {.matchCost = 50000, .scoreMultiplier = 8, .hasGuide = false};
    case PvpMode::Friend: return {.matchCost = 20000, .scoreMultiplier = 5};
    }
    return {.matchCost = 20000};
}

constexpr int matchCost(PvpMode mode)
{
    return rulesOf(mode).matchCost;
}

constexpr int toNumber(PvpMode mode)
{
    return static_cast<int>(mode);
}

} // namespace brix
