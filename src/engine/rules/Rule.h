#pragma once

#include "engine/sim/BaseSimulator.h"

namespace brix {

/// Judges a finished shot and writes the verdict into the table's `SimState`.
class Rule {
public:
    explicit Rule(BaseSimulator& table);
    virtual ~Rule() = default;

    /// A second call for the same shot changes nothing.
    void apply();

protected:
    BallColor firstHit() const { return m_table.cueBall().firstColorHit(); }
    int pottedCount() const { return static_cast<int>(m_table.inBalls().size()); }
    int pottedCount(BallColor color) const;
    bool potted(BallColor color) const { return pottedCount(color) > 0; }
    /// The balls of this key that are still in the game.
    int remaining(BallColor color) const;
    /// The two fouls that every game knows: a potted cue ball, and one that touched nothing.
    void judgeCueBall();

    BaseSimulator& m_table;
    SimState& m_state;

private:
    virtual void judge() = 0;
};

} // namespace brix
