/*
 * Builds the snooker and pool tables at compile time and answers questions about positions on
 * them. `makeTable` mirrors one quarter into jaws, cushions and pockets, and `tableGeometry` hands
 * out the finished constants, one of them shared by both pool games. The cushion search works on
 * those segments, while the placing areas and colour spots come from fixed coordinates. The y axis
 * grows downwards.
 */
#include "engine/sim/TableGeometry.h"

namespace brix {
namespace {

/// The bottom right quarter of a table; the rest is its mirror image.
struct Quarter {
    double jawRadius;
    double middleJawX;
    double cornerJawX;
    double cornerJawY;
    Circle cornerPocket;
    Circle middlePocket;
};

constexpr TableGeometry makeTable(TableGeometry table, Quarter quarter)
{
    constexpr double faceX = Const::tableRectWidth / 2;
    constexpr double faceY = Const::tableRectHeight / 2;
    // These names bind by position, so they must follow the member order of `Quarter`.
    const auto [jaw, middleX, cornerX, cornerY, corner, middle] = quarter;

    std::size_t count = 0;
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        // Each centre lies one jaw radius behind the cushion face, so the circle just touches the
        // face line. Four quarters of three jaws fill the array of twelve.
        for (const Vec2 at : {Vec2{middleX, faceY + jaw}, {cornerX, faceY + jaw}, {faceX + jaw, cornerY}})
            table.jaws[count++] = {{at.x * side.x, at.y * side.y}, jaw};
    }
    table.cushions = {{{{-cornerX, -faceY}, {-middleX, -faceY}},
                       {{-cornerX, faceY}, {-middleX, faceY}},
                       {{middleX, faceY}, {cornerX, faceY}},
                       {{middleX, -faceY}, {cornerX, -faceY}},
                       {{-faceX, -cornerY}, {-faceX, cornerY}},
                       {{faceX, -cornerY}, {faceX, cornerY}}}};
    const auto mirrored = [](Circle pocket, double x, double y) {
        return Circle{{pocket.centre.x * x, pocket.centre.y * y}, pocket.radius};
    };
    // Index 1 has to stay the top middle pocket, because `messageAnchor` reads it: in snooker its
    // centre is (0, -230), which puts the anchor at y = -230 + 32 = -198.
    table.pockets = {
        mirrored(corner, -1, -1), mirrored(middle, 1, -1), mirrored(corner, 1, -1), corner, middle,
        mirrored(corner, -1, 1)};
    return table;
}

constexpr TableGeometry snookerTable = makeTable({.ballRadius = 10,
                                                  .ballDensity = 5,
                                                  .white = {-338, -32},
                                                  .openingArea = PlaceArea::D,
                                                  .foulArea = PlaceArea::D},
                                                 {.jawRadius = 10,
                                                  .middleJawX = 29,
                                                  .cornerJawX = 420,
                                                  .cornerJawY = 180,
                                                  .cornerPocket = {{456, 216}, 17},
                                                  .middlePocket = {{0, 230}, 16}});
constexpr TableGeometry poolTable = makeTable({.ballRadius = 12,
                                               .ballDensity = 3,
                                               .white = {-300, 0},
                                               .openingArea = PlaceArea::Break,
                                               .foulArea = PlaceArea::Foul},
                                              {.jawRadius = 12,
                                               .middleJawX = 36,
                                               .cornerJawX = 412,
                                               .cornerJawY = 172,
                                               .cornerPocket = {{466, 226}, 26},
                                               .middlePocket = {{0, 240}, 24}});

} // namespace

// Returns the first hit in array order, so that order decides when a path meets more than one
// cushion line.
std::optional<CushionCrossing> TableGeometry::lineIntersectBoard(Segment path, bool offset) const
{
    constexpr double roundingPixels = 1e-6;
    const double inset = offset ? ballRadius : 0;
    for (const auto& [from, to] : cushions) {
        // Exact comparison is enough, since both ends of a side cushion are built from the same
        // `faceX`.
        const bool side = from.x == to.x;
        // The shift takes the sign of the cushion's own side, so subtracting it moves the line
        // inwards: with radius 10 the top one goes from -faceY to -faceY + 10.
        const Vec2 shift =
            side ? Vec2{std::copysign(inset, from.x), 0} : Vec2{0, std::copysign(inset, from.y)};
        const auto point = lineIntersectLine(path, {from - shift, to - shift});
        // A path that starts on a cushion meets it at a distance of about zero. Without the
        // tolerance that starting point would be returned as the crossing.
        if (point && distance(*point, path.from) > roundingPixels)
            return CushionCrossing{*point, side};
    }
    return std::nullopt;
}

const TableGeometry& tableGeometry(SimType type)
{
    return type == SimType::Snooker ? snookerTable : poolTable;
}

bool contains(PlaceArea area, Vec2 point)
{
    switch (area) {
    case PlaceArea::D:
        // The circle alone would let in the half towards positive x. Snooker's starting point
        // (-338, -32) passes both tests, about 52 from the centre.
        return point.x <= snookerD.centre.x && distance(point, snookerD.centre) <= snookerD.radius;
    case PlaceArea::Break: return poolBreakArea.contains(point);
    case PlaceArea::Foul: return poolFoulArea.contains(point);
    case PlaceArea::None: break;
    }
    return false;
}

Vec2 snookerSpot(BallColor color)
{
    switch (color) {
    case BallColor::Yellow: return {snookerD.centre.x, snookerD.radius};
    case BallColor::Green: return {snookerD.centre.x, -snookerD.radius};
    case BallColor::Brown: return snookerD.centre;
    case BallColor::Pink: return {176, 0};
    case BallColor::Black: return {357, 0};
    // Blue belongs in the centre; any other colour without a case, such as red, gets the same
    // point.
    default: return {0, 0};
    }
}

} // namespace brix
