#pragma once

#include "engine/physics/Vec2.h"

#include <numbers>

/// A rotation is in degrees, 0 towards the top of the table and growing clockwise.
namespace brix {

inline constexpr double degreesPerRadian = 180 / std::numbers::pi;

/// The same rotation within -180 to 180.
double normalizedRotation(double degrees);

/// The unit vector of a rotation. It is the same to the last bit in every build and on every machine,
/// which the mathematics library does not promise.
Vec2 directionOf(double degrees);

double rotationOf(Vec2 direction);

/// The clockwise turn, -180 to 180 degrees, that takes one direction to the other.
double angleBetween(Vec2 from, Vec2 to);

} // namespace brix
