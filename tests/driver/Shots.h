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

/// The cue ball down a pocket, touching no ball on its way: found by trying on copies of the table.
Shot inOffShot(const ISimulator& table);
/// A champion's shot at snooker with the default cue, found by trying many on copies of the table: a pot
/// that leaves more pots, or else a shot that is no foul.
Shot searchedShot(const ISimulator& table, Random& random);

/// Plays the shot on a bare table until the balls stop, and gives the frames that took. It is not judged.
int playOut(ISimulator& table, const Shot& shot);

} // namespace brix::test
