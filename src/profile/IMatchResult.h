#pragma once

#include "catalog/PvpMode.h"
#include "profile/PlayerData.h"

namespace brix {

/// How an online match ended: all that settling it and offering a rematch need.
struct IMatchResult {
    SimType gameType = SimType::Snooker;
    PvpMode pvpMode = PvpMode::Novice;
    PlayerData me;
    PlayerData op;
    bool meWin = false;
    /// The local player broke.
    bool meBreak = false;
    /// Snooker: either player made such a break.
    bool break100 = false;
    bool break147 = false;
    /// Pool: the local player won in one visit.
    bool clearance = false;
};

} // namespace brix
