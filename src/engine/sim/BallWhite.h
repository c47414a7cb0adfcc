#pragma once

#include "engine/sim/BallBase.h"

#include <functional>
#include <optional>
#include <vector>

namespace brix {

/// The cue ball: it is struck, carries spin, remembers what it hit and can be taken in hand.
class BallWhite final : public BallBase {
public:
    BallWhite(Vec2 position, const TableGeometry& table);

    Vec2 position() const override;
    /// Half while it is dragged over a spot where it may not go. The hand marker has the same.
    double alpha() const override;
    void reset() override;

    /// The keys of the balls touched in this shot, one for each contact.
    const std::vector<BallColor>& hittedBalls() const { return m_hittedBalls; }
    bool ballCollision() const { return !m_hittedBalls.empty(); }
    BallColor firstColorHit() const { return ballCollision() ? m_hittedBalls.front() : BallColor::None; }

    /// The hit point in ball radii. Positive y is below the centre and draws the ball back.
    Vec2 spin() const { return m_spin; }
    void setSpin(Vec2 spin) { m_spin = spin; }
    void strike(double rotation, double impulse, double maxImpulse);
    /// Notes a contact. The first of a shot turns the spin into an impulse, which `updateSpin` applies.
    void onBallContact(BallColor other, Vec2 towardsOther, double impulse);
    void updateSpin();

    /// The hand marker is shown on the ball for as long as this holds.
    bool inHand() const { return whereabouts() == Place::Hand; }
    /// The ball in hand has been dragged to a legal spot.
    bool placeBallFlag() const { return inHand() && m_spot == Spot::Legal; }
    /// Takes the ball in hand and shows it at `start`.
    void placeStart(Vec2 start);
    /// One frame of dragging: the ball moves as far as the pointer did.
    void place(Vec2 pointer, const std::function<bool(Vec2)>& isLegal);
    void onMouseUped() { m_lastPointer.reset(); }
    /// Ends a drag so that the ball stays in hand wherever it is.
    void abandonDrag();
    /// Puts the ball in hand down where it is.
    void activate();

private:
    enum class Spot { Untried, Legal, Illegal };

    void holdAt(Vec2 position);

    std::vector<BallColor> m_hittedBalls;
    Vec2 m_spin;
    Vec2 m_spinImpulse;
    /// Kept in pixels, so that a peer who is sent this times `physScale` gets the body's position exactly.
    Vec2 m_heldAt;
    Spot m_spot = Spot::Untried;
    std::optional<Vec2> m_lastPointer;
};

} // namespace brix
