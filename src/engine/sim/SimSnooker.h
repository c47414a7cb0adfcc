#pragma once

#include "engine/rules/RuleSnooker.h"
#include "engine/sim/BaseSimulator.h"
#include "engine/sim/SnookerLayout.h"

namespace brix {

/// The snooker table.
class SimSnooker final : public BaseSimulator {
public:
    /// A full frame.
    explicit SimSnooker(const TableSetup& setup = {});
    /// A training level.
    SimSnooker(const TableSetup& setup, const SnookerLayout& layout);

    void applyRule() override { m_rule.apply(); }

    int pointsAvailable() const { return m_rule.pointsAvailable(); }
    /// Makes the ball on a red, or the lowest colour, for a player who comes to the table without a shot.
    void resetTarget() { m_rule.findTargetColor(); }
    /// Decides a level frame: the black goes on its spot, or a new one after a pot, and the cue ball in hand.
    void duceArrange();

private:
    Box robotPlaceBox() const override;
    void makeBall(BallColor color, Vec2 position);
    void rackReds(int count);

    RuleSnooker m_rule{*this};
    int m_nextIndex = 1;
};

} // namespace brix
