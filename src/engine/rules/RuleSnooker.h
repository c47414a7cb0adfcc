#pragma once

#include "engine/rules/Rule.h"

namespace brix {

/// Snooker without the free ball, and without replacing the balls after a miss.
class RuleSnooker final : public Rule {
public:
    using Rule::Rule;

    /// Makes the ball on a red while there is one, and then the lowest colour.
    void findTargetColor();
    /// The most that a player could still score.
    int pointsAvailable() const;

private:
    void judge() override;
    void judgeFouls();
    void score();
    void applyRespots(bool coloursReturn);
    Vec2 respotPosition(BallColor color) const;
    /// Of the balls in the way of one on `spot`, the one nearest to the baulk end.
    const BallBase* ballCovering(Vec2 spot) const;
    BallColor lowestColor() const;
};

} // namespace brix
