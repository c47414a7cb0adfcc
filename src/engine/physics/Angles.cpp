#include "engine/physics/Angles.h"

namespace brix {

double normalizedRotation(double degrees)
{
    return std::remainder(degrees, 360.0);
}

Vec2 directionOf(double degrees)
{
    // Within an eighth of a turn, nine terms of the two power series reach the precision of a double.
    int quarterTurns = 0;
    const double radians = std::remquo(normalizedRotation(degrees), 90.0, &quarterTurns) / degreesPerRadian;
    double sine = 1;
    double cosine = 1;
    for (int power = 18; power > 0; power -= 2) {
        sine = 1 - sine * radians * radians / (power * (power + 1));
        cosine = 1 - cosine * radians * radians / (power * (power - 1));
    }
    Vec2 direction{sine * radians, -cosine};
    for (int turn = 0; turn < (quarterTurns + 4) % 4; ++turn)
        direction = direction.perpendicular();
    return direction;
}

double rotationOf(Vec2 direction)
{
    return angleBetween({0, -1}, direction);
}

double angleBetween(Vec2 from, Vec2 to)
{
    return std::atan2(from.cross(to), from.dot(to)) * degreesPerRadian;
}

} // namespace brix
