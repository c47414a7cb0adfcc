#pragma once

#include "engine/physics/Shapes.h"
#include "engine/sim/BallColor.h"
#include "engine/sim/SimType.h"

#include <array>

namespace brix {

/// Where the cue ball in hand may be put down.
enum class PlaceArea {
    None,
    /// Snooker: the D.
    D,
    /// Pool: behind the head string, for the opening shot.
    Break,
    /// Pool: the whole table, after a foul.
    Foul,
};

/// The measures of a table in table pixels. Its bodies and its picture are both made from them.
struct TableGeometry {
    double ballRadius = 0;
    double ballDensity = 0;
    /// A cushion is as thick as a jaw is wide and runs from one jaw's centre to the next one's.
    std::array<Circle, 12> jaws;
    /// The cushion faces in the order that the guide tries them: top left, bottom left, bottom right,
    /// top right, left, right. Each runs towards greater x or y.
    std::array<Segment, 6> cushions;
    /// Clockwise from the top left corner.
    std::array<Circle, 6> pockets;
    /// Where the cue ball starts, and where dragging it in hand starts.
    Vec2 white;

    /// Where table messages hang: below the top middle pocket.
    Vec2 messageAnchor() const { return pockets[1].centre + Vec2{0, 2 * pockets[1].radius}; }
};

const TableGeometry& tableGeometry(SimType type);

/// The D is the half of this circle that lies towards negative x.
inline constexpr Circle snookerD{{-296.8, 0}, 88.65};
inline constexpr Box poolBreakArea{{-438, -198}, {-225, 198}};
inline constexpr Box poolFoulArea{{-438, -198}, {438, 198}};

bool contains(PlaceArea area, Vec2 point);

/// The six colours from the lowest value up.
inline constexpr std::array snookerColors{BallColor::Yellow, BallColor::Green, BallColor::Brown,
                                          BallColor::Blue,   BallColor::Pink,  BallColor::Black};

/// The spot of one of the six colours.
Vec2 snookerSpot(BallColor color);

} // namespace brix
