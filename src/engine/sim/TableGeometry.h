#pragma once

#include "engine/physics/Shapes.h"
#include "engine/sim/BallColor.h"
#include "engine/sim/Const.h"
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

struct CushionCrossing {
    Vec2 point;
    /// The left or the right cushion, not a top or bottom one.
    bool sideCushion = false;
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
    /// Where the ball in hand may go for the opening shot, and later in the game.
    PlaceArea openingArea = PlaceArea::None;
    PlaceArea foulArea = PlaceArea::None;

    /// Where table messages hang: below the top middle pocket.
    Vec2 messageAnchor() const { return pockets[1].centre + Vec2{0, 2 * pockets[1].radius}; }

    /// The first cushion that `path` crosses, not counting one that it starts on. With `offset` the
    /// cushions are moved in by a ball's radius, to where a ball's centre is when it touches them.
    std::optional<CushionCrossing> lineIntersectBoard(Segment path, bool offset) const;
};

const TableGeometry& tableGeometry(SimType type);

/// Between the cushion faces. No ball's centre comes to rest outside it, not even in a pocket's mouth.
inline constexpr Box playingArea{{-Const::tableRectWidth / 2, -Const::tableRectHeight / 2},
                                 {Const::tableRectWidth / 2, Const::tableRectHeight / 2}};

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
