/*
 * Works out the lines shown while aiming. `updateGuide` casts a ray from the cue ball through the
 * cross-hair and, by guide type, either tries the balls directly and falls back to the first
 * cushion, or follows the ray off the cushions until it meets a ball. Both ways end in
 * `drawContact` when a ball is met. The result stays in `m_drawing` and is reused while the
 * cross-hair stands still, so a change of guide type alone shows only after `clear`.
 */
#include "engine/sim/Guide.h"

#include "engine/physics/Angles.h"
#include "engine/sim/BaseSimulator.h"

namespace brix {
namespace {

constexpr int maxBankCushions = 3;
constexpr double wedgeHalfWidth = 5;
/// In ball radii. The deflection line has its whole length only at the thinnest cut.
constexpr double shortWedge = 4;
constexpr double longWedge = 40;
constexpr double shortDeflection = 8;
constexpr double longDeflection = 80;

} // namespace

Guide::Guide(const BaseSimulator& table, bool enableGuide)
    : m_table(table)
    , m_enableGuide(enableGuide)
{}

void Guide::clear()
{
    // Forgetting the cross-hair as well makes the next `updateGuide` draw again, even at the same
    // aim.
    m_drawing = {};
    m_drawnCrossHair.reset();
}

std::optional<Vec2> Guide::updateGuide(Vec2 crossHair, bool cueVisible)
{
    if (!cueVisible) {
        clear();
    } else if (crossHair != m_drawnCrossHair) {
        clear();
        m_drawnCrossHair = crossHair;
        const Vec2 start = m_table.cueBall().position();
        // The cross-hair may lie close to the cue ball, so the ray is stretched far beyond it.
        const Segment ray{start, start + (crossHair - start) * 10000};
        if (guideType() == GuideType::UnSnooker || guideType() == GuideType::Full)
            unSnookerShootDraw(ray);
        else if (!directShootDraw(ray))
            simpleDraw(ray);
    }
    // `drawContact` alone sets the wedge, and it sets the ghost too, so the ghost can be read
    // here. A ghost at a cushion has no wedge and gives nothing.
    return m_drawing.wedge ? std::optional{m_drawing.ghost->centre} : std::nullopt;
}

bool Guide::directShootDraw(Segment path)
{
    // The cue ball touches another when their centres are two radii apart, so its centre is traced
    // against circles of that size. A ball already within that reach of the start is passed over.
    const double reach = 2 * m_table.ballRadius();
    const BallBase* nearest = nullptr;
    CircleCrossing nearestCrossing;
    for (const BallBase* ball : m_table.allBalls()) {
        const double away = distance(path.from, ball->position());
        if (ball->isCueBall() || !ball->active() || away <= reach)
            continue;
        const CircleCrossing crossing = lineIntersectCircle(path, {ball->position(), reach});
        // The ball touched first, which need not be the one whose centre is nearest.
        if (crossing.enter && (!nearest || distance(path.from, *crossing.enter) <
                                               distance(path.from, *nearestCrossing.enter))) {
            nearest = ball;
            nearestCrossing = crossing;
        }
    }
    if (nearest)
        drawContact(path.from, nearestCrossing, *nearest);
    return nearest != nullptr;
}

void Guide::drawContact(Vec2 from, const CircleCrossing& crossing, const BallBase& ball)
{
    const Vec2 ghost = *crossing.enter;
    const double radius = m_table.ballRadius();
    m_drawing.pen = isBallOn(ball.color(), m_table.state().colorRequired) ? GuideDrawing::Pen::Legal
                                                                          : GuideDrawing::Pen::Illegal;
    m_drawing.approach = Segment{from, ghost};
    m_drawing.ghost = Circle{ghost, radius};

    const bool longLines = guideType() == GuideType::Aim || guideType() == GuideType::Full;
    const auto lineEnd = [&](Vec2 start, Vec2 radii, bool clipped) {
        const Vec2 end = start + radii * radius;
        return clipped ? findCrossPoint({start, end}) : end;
    };
    const Vec2 object = ball.position();
    // The two centres are two radii apart at contact, so this has length 1.
    const Vec2 heading = (object - ghost) / (2 * radius);
    const Vec2 across = heading.perpendicular();
    const Vec2 tip =
        lineEnd(object, heading * (longLines ? longWedge : shortWedge * shortLineMultiplier()), longLines);
    // The larger component becomes 5, not the length: a level or upright base has a half-width of
    // 5, a diagonal one (5, 5), about 7.1.
    const Vec2 halfBase = across * (wedgeHalfWidth / std::max(std::abs(across.x), std::abs(across.y)));
    m_drawing.wedge = {tip, object - halfBase, object + halfBase};

    if (crossing.tangent())
        return;
    // The sign of the cut picks the side the line goes to. A cut of 45 degrees gives 4 ball radii
    // on the short guide and 40 on the long one.
    const double cut = angleBetween(ghost - from, heading);
    const double length = (longLines ? longDeflection : shortDeflection) * cut / 90;
    // However short, the cue ball's line ends at the cushion that would stop the ball.
    m_drawing.deflection = Segment{ghost, lineEnd(ghost, -across * length, true)};
}

// Each cushion adds two grey legs. A path that would need a fourth cushion, or that meets none,
// wipes the whole drawing, legs included.
void Guide::unSnookerShootDraw(Segment path)
{
    for (int cushions = 0; !directShootDraw(path); ++cushions) {
        const auto bounce = m_table.geometry().lineIntersectBoard(path, true);
        if (!bounce || cushions == maxBankCushions) {
            m_drawing = {};
            return;
        }
        const Vec2 in = bounce->point - path.from;
        // A side cushion turns x back and the others y: coming in by (110, -110) at a side, the
        // ball leaves by (-110, -110), and the next leg starts (-10, -10) from the cushion.
        const Vec2 out = bounce->sideCushion ? Vec2{-in.x, in.y} : Vec2{in.x, -in.y};
        // The next leg starts a little way out, so that it does not meet the same cushion again.
        const Vec2 start = bounce->point + out / 11;
        m_drawing.bankLegs.push_back({path.from, bounce->point});
        m_drawing.bankLegs.push_back({bounce->point, start});
        path = {start, path.from + (bounce->point + out - start) * 100000};
    }
}

void Guide::simpleDraw(Segment path)
{
    if (const auto bounce = m_table.geometry().lineIntersectBoard(path, true)) {
        m_drawing.approach = Segment{path.from, bounce->point};
        m_drawing.ghost = Circle{bounce->point, m_table.ballRadius()};
    }
}

// Gives the line's own end when it meets neither a cushion nor an edge.
Vec2 Guide::findCrossPoint(Segment line) const
{
    if (const auto cushion = m_table.geometry().lineIntersectBoard(line, false))
        return cushion->point;
    // Through a pocket's mouth, the line ends at the edge of the playing area.
    const auto [left, top] = playingArea.topLeft;
    const auto [right, bottom] = playingArea.bottomRight;
    for (const Segment& edge :
         {Segment{{right, bottom}, {right, top}}, Segment{{right, bottom}, {left, bottom}},
          Segment{{left, bottom}, {left, top}}, Segment{{right, top}, {left, top}}}) {
        if (const auto point = lineIntersectLine(line, edge))
            return *point;
    }
    return line.to;
}

// Level 1 gives 1 and level 11 gives 2.3, so the short wedge reaches from 4 to 9.2 radii from the
// object ball's centre; the stub reaches 1.2.
double Guide::shortLineMultiplier() const
{
    return m_enableGuide ? 1 + 1.3 * (m_table.cue().aimLevel() - 1.0) / 10 : 0.3;
}

} // namespace brix
