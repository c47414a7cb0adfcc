#include "engine/sim/BallWhite.h"

#include "engine/physics/Angles.h"

namespace brix {
namespace {

/// Torque of full side spin at the cue's maximum impulse; it acts for one step.
constexpr double spinFactor = -14000;
/// Full side spin pushes the ball across the line of centres by this share of the contact's impulse.
constexpr double sideSpinShare = 0.4;
/// Full back spin gives `drawImpulse` at a contact of `drawReference`, growing with its power of 1.5.
constexpr double drawImpulse = 207.5;
constexpr double drawReference = 830;

} // namespace

BallWhite::BallWhite(Vec2 position, const TableGeometry& table)
    : BallBase(0, BallColor::White, position, table)
{}

Vec2 BallWhite::position() const
{
    return inHand() ? m_heldAt : BallBase::position();
}

double BallWhite::alpha() const
{
    return inHand() && m_spot == Spot::Illegal ? 0.5 : BallBase::alpha();
}

void BallWhite::reset()
{
    BallBase::reset();
    m_hittedBalls.clear();
}

void BallWhite::strike(double rotation, double impulse, double maxImpulse)
{
    body().applyImpulse(directionOf(rotation) * impulse);
    const double radiusInMetres = radius() * Const::physScale;
    const double inertia = body().mass * radiusInMetres * radiusInMetres / 2;
    body().angularVelocity = spinFactor * (impulse / maxImpulse) * m_spin.x / inertia * Const::timeStep;
}

void BallWhite::onBallContact(BallColor other, Vec2 towardsOther, double impulse)
{
    if (!ballCollision()) {
        const double strength = impulse / drawReference;
        m_spinImpulse = towardsOther.perpendicular() * (sideSpinShare * impulse * m_spin.x) -
                        towardsOther * (drawImpulse * strength * std::sqrt(strength) * m_spin.y);
    }
    m_hittedBalls.push_back(other);
}

void BallWhite::updateSpin()
{
    body().applyImpulse(m_spinImpulse);
    m_spinImpulse = {};
}

void BallWhite::placeStart(Vec2 start)
{
    goTo(Place::Hand);
    holdAt(start);
    abandonDrag();
}

void BallWhite::place(Vec2 pointer, const std::function<bool(Vec2)>& isLegal)
{
    if (m_lastPointer) {
        holdAt(m_heldAt + (pointer - *m_lastPointer));
        m_spot = isLegal(m_heldAt) ? Spot::Legal : Spot::Illegal;
    }
    m_lastPointer = pointer;
}

void BallWhite::abandonDrag()
{
    m_spot = Spot::Untried;
    m_lastPointer.reset();
}

void BallWhite::activate()
{
    goTo(Place::Table);
}

void BallWhite::holdAt(Vec2 position)
{
    m_heldAt = position;
    body().position = toMetres(position);
}

} // namespace brix
