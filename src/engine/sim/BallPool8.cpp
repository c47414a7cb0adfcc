/*
 * Gives a pool ball its key for the rules and turns its three axes as it rolls, reading the body's
 * velocity without changing it.
 */
#include "engine/sim/BallPool8.h"

namespace brix {

BallPool8::BallPool8(int number, Vec2 position, const TableGeometry& table, bool index2Color)
    : BallBase(number, index2Color ? numberedColor(number) : groupOf(number), position, table)
{}

BallColor BallPool8::groupOf(int number)
{
    constexpr int blackNumber = 8;
    if (number == blackNumber)
        return BallColor::Black;
    return number < blackNumber ? BallColor::Solid : BallColor::Strip;
}

void BallPool8::updatePhysics()
{
    const double speed = body().velocity.length();
    // The cloth's grip may just have stopped the ball, and a zero speed would leave no heading to
    // divide out.
    if (speed == 0)
        return;
    // A little more than true rolling would give, so that the turn shows on a small ball.
    const double radians = speed / radius() / 5;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const Vec2 heading = body().velocity / speed;
    for (Vec3* axis : {&m_orientation.right, &m_orientation.down, &m_orientation.front}) {
        // Only the part along the heading and z mix; the part across it stays. A front of (0, 0,
        // 1) tips towards the heading by the sine.
        const Vec2 flat{axis->x, axis->y};
        const double ahead = flat.dot(heading);
        const Vec2 turned = flat + heading * (ahead * cosine + axis->z * sine - ahead);
        *axis = {turned.x, turned.y, axis->z * cosine - ahead * sine};
    }
}

} // namespace brix
