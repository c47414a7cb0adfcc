#pragma once

#include "stage/Clip.h"
#include "ui/Services.h"

namespace brix {

/// A pile of coins over its amount, about its origin.
Clip& addCoinPile(Clip& parent, const QString& name, const QString& amountName, int amount, double size);

/// Both stakes fly into the pot, in the lower part of a screen. This is where the player's stake is taken.
class MatchStartAnimation final : public Clip {
public:
    MatchStartAnimation(Clip& screen, Services& services, int cost, Callback complete);
};

} // namespace brix
