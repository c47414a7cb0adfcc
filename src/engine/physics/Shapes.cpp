/*
 * Finds crossings by solving for shares of a segment, 0 at its start and 1 at its end, and drops
 * those outside that range.
 */
#include "engine/physics/Shapes.h"

namespace brix {

std::optional<Vec2> lineIntersectLine(Segment first, Segment second)
{
    // Solved for the share of each segment, which stays exact for the guide's very long rays.
    const Vec2 along = first.to - first.from;
    const Vec2 across = second.to - second.from;
    const double determinant = along.cross(across);
    // Also zero when a segment has no length, so the divisions below never see it.
    if (determinant == 0)
        return std::nullopt;
    const Vec2 offset = second.from - first.from;
    const double onFirst = offset.cross(across) / determinant;
    const double onSecond = offset.cross(along) / determinant;
    if (onFirst < 0 || onFirst > 1 || onSecond < 0 || onSecond > 1)
        return std::nullopt;
    return second.from + across * onSecond;
}

CircleCrossing lineIntersectCircle(Segment segment, Circle circle)
{
    const Vec2 along = segment.to - segment.from;
    const Vec2 offset = segment.from - circle.centre;
    const double a = along.lengthSquared();
    const double halfB = along.dot(offset);
    const double discriminant = halfB * halfB - a * (offset.lengthSquared() - circle.radius * circle.radius);
    // A segment without length ends here too, before the division by a.
    if (discriminant <= 0)
        return {};
    const auto pointAt = [&](double share) -> std::optional<Vec2> {
        if (share < 0 || share > 1)
            return std::nullopt;
        return segment.from + along * share;
    };
    const double root = std::sqrt(discriminant);
    // From (-5, 0) to (5, 0) across a unit circle at the origin, a is 100, halfB -50 and root 10,
    // giving shares 0.4 and 0.6. A segment that starts inside has only an exit.
    return {pointAt((-halfB - root) / a), pointAt((-halfB + root) / a)};
}

} // namespace brix
