#pragma once

#include <cmath>

namespace brix {

/// A point or a direction in the plane of the table: x to the right, y downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr double dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr double cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr double lengthSquared() const { return x * x + y * y; }
    double length() const { return std::sqrt(lengthSquared()); }
    /// A quarter turn clockwise on the screen.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
};

inline double distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

} // namespace brix
