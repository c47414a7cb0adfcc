#pragma once

#include "engine/physics/Vec2.h"

#include <algorithm>
#include <optional>

namespace brix {

struct Circle {
    Vec2 centre;
    double radius = 0;

    bool operator==(const Circle&) const = default;
};

struct Segment {
    Vec2 from;
    Vec2 to;

    bool operator==(const Segment&) const = default;
};

/// An upright rectangle; its edges belong to it.
struct Box {
    Vec2 topLeft;
    Vec2 bottomRight;

    constexpr Vec2 size() const { return bottomRight - topLeft; }
    constexpr Box shrunk(double margin) const
    {
        return {topLeft + Vec2{margin, margin}, bottomRight - Vec2{margin, margin}};
    }
    /// The point of the box that lies nearest to `point`.
    constexpr Vec2 clamp(Vec2 point) const
    {
        return {std::clamp(point.x, topLeft.x, bottomRight.x), std::clamp(point.y, topLeft.y, bottomRight.y)};
    }
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= topLeft.x && point.x <= bottomRight.x && point.y >= topLeft.y &&
               point.y <= bottomRight.y;
    }
};

/// Where two segments cross, their ends included; none for parallel ones.
std::optional<Vec2> lineIntersectLine(Segment first, Segment second);

/// Where a segment crosses the edge of a circle. One that only grazes it, or lies inside, has no crossing.
struct CircleCrossing {
    std::optional<Vec2> enter;
    std::optional<Vec2> exit;

    bool intersects() const { return enter || exit; }
    bool tangent() const { return enter && enter == exit; }
};

CircleCrossing lineIntersectCircle(Segment segment, Circle circle);

} // namespace brix
