#pragma once

#include "engine/physics/Vec2.h"

/// The table is measured in table pixels from the centre of its playing area; its physics in metres.
namespace brix::Const {

/// Metres per table pixel.
inline constexpr double physScale = 0.1;
inline constexpr int framesPerSecond = 60;
/// Seconds per frame.
inline constexpr double timeStep = 1.0 / framesPerSecond;
/// The playing area between the cushion faces, in table pixels.
inline constexpr double tableRectWidth = 900;
inline constexpr double tableRectHeight = 420;
/// The whole skin with its clear margin, in table pixels.
inline constexpr double skinWidth = 1240;
inline constexpr double skinHeight = 680;
/// Radius of the spin control's ball; spin is the hit point's offset divided by it.
inline constexpr double rockerRadius = 40;

} // namespace brix::Const

namespace brix {

constexpr Vec2 toMetres(Vec2 pixels)
{
    return pixels * Const::physScale;
}

constexpr Vec2 toPixels(Vec2 metres)
{
    return metres / Const::physScale;
}

} // namespace brix
