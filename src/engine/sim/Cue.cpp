/*
 * Keeps the aim and the power meter of the cue. `initShow` must come first, because angles are
 * measured around the position it stores. Pointer drags and fine steps then go through `aim`,
 * which puts the cross-hair far out along the rotation, while `updateByPoint` takes the given
 * point itself as the cross-hair. `setPower` swings the meter, and `onStrikeEnd` empties it and
 * hides the cue but keeps the rotation.
 */
#include "engine/sim/Cue.h"

#include "engine/physics/Angles.h"

#include <algorithm>

namespace brix {
namespace {

constexpr double impulseBase = 4000;
/// The meter's step per frame at `impulseBase`. It grows with the scale, so every cue swings in 108 frames.
constexpr double featherStep = 75;
constexpr double leastImpulse = 150;
constexpr double crossHairDistance = 2000;

} // namespace

Cue::Cue(CueDef definition)
    : m_definition(definition)
{}

void Cue::setCue(CueDef definition)
{
    if (definition == m_definition)
        return;
    m_definition = definition;
    resetPower();
}

void Cue::setRotation(double degrees)
{
    m_rotation = normalizedRotation(degrees);
}

// Level 1 gives 4000 and level 7 gives 6000.
double Cue::maxImpulse() const
{
    return (1 + (m_definition.p - 1.0) / 12) * impulseBase;
}

// The power of 1.5 makes the low end of the meter finer. At level 1 a quarter gives 150 + 2950 *
// 0.125 = 518.75, and a full meter 3100.
double Cue::impulseAt(double fraction) const
{
    return leastImpulse + (m_definition.p * 100.0 + 2850) * fraction * std::sqrt(fraction);
}

bool Cue::validSimImpulse() const
{
    return impulseAmount() > 1500 && impulseAmount() < 3000;
}

void Cue::initShow(Vec2 cueBall)
{
    m_firstPosed = false;
    m_dragFrom.reset();
    m_position = cueBall;
    m_cueVisible = true;
    m_powerVisible = false;
    aim(m_rotation);
}

void Cue::updateFrame(Vec2 pointer)
{
    if (pointer == m_dragFrom) {
        m_dragFrom.reset();
        return;
    }
    if (!m_firstPosed)
        aim(rotationOf(pointer - m_position));
    else if (m_dragFrom)
        aim(m_rotation + angleBetween(*m_dragFrom - m_position, pointer - m_position));
    m_firstPosed = true;
    m_dragFrom = pointer;
}

void Cue::updateByPoint(Vec2 point)
{
    setRotation(rotationOf(point - m_position));
    m_crossHair = point;
}

void Cue::microAdjust(Vec2 aimTarget, double ballRadius, bool left)
{
    // An aim target on the cue's own position divides by zero; the check below then leaves the aim
    // unchanged.
    const double step = degreesPerRadian * (ballRadius / 60) / distance(m_position, aimTarget);
    if (std::isfinite(step))
        aim(m_rotation + (left ? -step : step));
}

void Cue::setPower()
{
    const double top = maxImpulse();
    const double step = top / impulseBase * featherStep;
    const double amount = m_featherAmount + (m_powerRising ? step : -step);
    // At level 1, 53 steps of 75 reach 3975; the next would pass 4000, so it is cut to 4000 and
    // the swing turns back.
    if (amount > top || amount < 0)
        m_powerRising = !m_powerRising;
    m_featherAmount = std::clamp(amount, 0.0, top);
    m_powerVisible = true;
}

void Cue::cancelSetPower()
{
    resetPower();
    m_powerVisible = false;
}

void Cue::onStrikeEnd()
{
    cancelSetPower();
    m_cueVisible = false;
}

void Cue::aim(double degrees)
{
    setRotation(degrees);
    m_crossHair = m_position + directionOf(m_rotation) * crossHairDistance;
}

void Cue::resetPower()
{
    m_featherAmount = 0;
    m_powerRising = true;
}

} // namespace brix
