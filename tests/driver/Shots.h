#pragma once

#include "engine/sim/BaseSimulator.h"
#include "platform/Random.h"

namespace brix::test {

struct Shot {
    double rotation = 90;
    /// The power button is let go once the cue has reached this.
    double impulse = 1000;
    /// In rocker units.
    Vec2 spin;
    /// Where a ball in hand goes, in table pixels.
    Vec2 place;
};

double rotationTowards(Vec2 from, Vec2 to);
Vec2 legalPlace(const ISimulator& table, Random& random);

/// A fair player's shot: the robots' aim where they see a pot, and else straight at a ball that is on.
Shot pottingShot(const ISimulator& table, Random& random);
/// The softest touch, away from everything: a miss.
Shot missedShot(const ISimulator& table);

/// Searches for shots that pass a snooker task with the default cue, within its time limit.
std::optional<std::vector<Shot>> solveTask(int level);

} // namespace brix::test
