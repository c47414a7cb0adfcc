/*
 * Records the verdict on a shot and clears it.
 */
#include "engine/sim/SimState.h"

#include <algorithm>

namespace brix {

void SimState::noteFoul(Foul kind)
{
    if (isNoFoul())
        foul = kind;
}

void SimState::calcPenalty(BallColor involved)
{
    constexpr int leastPenalty = 4;
    penaltyAwarded =
        std::max({penaltyAwarded, leastPenalty, snookerValue(colorRequired), snookerValue(involved)});
}

// Fields not named here return to their defaults. `endOfBreak` is read before the assignment
// clears it.
void SimState::reset()
{
    *this = {.state = state, .colorRequired = colorRequired, .currentBreak = endOfBreak ? 0 : currentBreak};
}

} // namespace brix
