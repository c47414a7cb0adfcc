/*
 * Paints the frame of a table from the bottom up: shadow and dark rim, the four rails, the sights,
 * then the pocket plates, which cover the ends of the rails. Each rail is drawn in the same local
 * frame, centred on the origin, and `drawRails` turns and shifts the painter to put it in place.
 * Several finishes rely on that centring and measure from y = 0. One `Scatter` runs through all
 * four rails, so an extra number drawn for one changes the pattern of those after it.
 */
#include "art/TableRails.h"

#include "art/Paint.h"
#include "art/Scatter.h"

#include <QPainterPath>

namespace brix {
namespace {

constexpr double cornerRadius = 30;
/// How far a corner plate runs along each rail, from the corner of the bed.
constexpr double cornerPlateReach = 40;

// A finish is painted on `strip`: one rail lying along x, with its outer edge at the top.

void drawGrain(QPainter& painter, const QRectF& strip, Scatter& scatter, const QColor& color, double waviness)
{
    // There is one fibre for every 9 units of length, so a strip of 860 gets 95.
    for (int fibre = 0; fibre < static_cast<int>(strip.width() / 9); ++fibre) {
        const double length = scatter.between(70, 260);
        // A fibre can be 260 long, so the strip has to be longer than that for every fibre to
        // start inside it.
        const double x = scatter.between(strip.left(), strip.right() - length);
        const double y = scatter.between(strip.top() + 3, strip.bottom() - 2);
        const double bow = scatter.between(-waviness, waviness);
        const double thickness = scatter.between(0.6, 2.6);
        // Two curves share their end points and the second bows further, which makes a sliver
        // pointed at both ends. A quadratic curve goes half way to its control point, so a
        // `thickness` of 2.6 is 1.3 at the widest.
        QPainterPath lens({x, y});
        lens.quadTo(x + length / 2, y + bow, x + length, y);
        lens.quadTo(x + length / 2, y + bow + thickness, x, y);
        painter.fillPath(lens, fibre % 3 ? faded(color.darker(230), 0.26) : faded(color.lighter(175), 0.3));
    }
}

void drawScales(QPainter& painter, const QRectF& strip, const TableDesign& design)
{
    // The rows are 1.1 radii apart and start at 0.2, so the fourth ends 5.5 radii down a strip
    // that is 6 high. Odd rows are shifted by one radius to interlock, and the last scale of a row
    // may run past the strip's end, where a corner plate covers it.
    const double radius = strip.height() / 6;
    painter.setPen(QPen(faded(design.metal, 0.5), 0.8));
    for (int row = 0; row < 4; ++row) {
        const double y = strip.top() + radius * (0.2 + row * 1.1);
        for (double x = strip.left() + row % 2 * radius; x < strip.right(); x += 2 * radius)
            painter.drawArc(QRectF(x, y, 2 * radius, 2 * radius), 180 * 16, 180 * 16);
    }
}

void drawFacets(QPainter& painter, const QRectF& strip, Scatter& scatter, const QColor& glint)
{
    const double half = strip.height() * 0.55;
    bool pointsUp = true;
    for (double x = strip.left(); x + 2 * half < strip.right() + half; x += half, pointsUp = !pointsUp) {
        const double base = pointsUp ? strip.bottom() : strip.top();
        // `-base` is the opposite edge only because the strip is centred on y = 0. Neighbouring
        // triangles step by half a base and point in turn up and down, so they fill the strip.
        const QPolygonF corners{{x, base}, {x + half, -base}, {x + 2 * half, base}};
        // This is the centroid, as (base - base + base) / 3 = base / 3, so the three faces have
        // equal areas.
        const QPointF peak(x + half, base / 3);
        for (int side = 0; side < 3; ++side) {
            const double light = scatter.between(-0.3, 0.42);
            painter.setBrush(light > 0 ? faded(glint, light) : rgb(0x000000, -light));
            painter.drawConvexPolygon(QPolygonF{corners[side], corners[(side + 1) % 3], peak});
        }
    }
}

void drawFur(QPainter& painter, const QRectF& strip, Scatter& scatter)
{
    bool high = true;
    for (double x = strip.left(); x < strip.right(); x += scatter.between(9, 13), high = !high) {
        const QPointF centre(x, (high ? -1 : 1) * scatter.between(0.13, 0.27) * strip.height());
        const double radius = scatter.between(3.4, 5.4);
        fillCircle(painter, centre, radius, rgb(0x9a5a1c));
        painter.setPen(roundPen(rgb(0x21130a), scatter.between(2, 3)));
        const QRectF ring(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        const int start = static_cast<int>(scatter.between(0, 360));
        // Three arcs of 62 degrees leave gaps of 63, 53 and 58 degrees, so the ring looks broken
        // and uneven. Qt counts arcs in sixteenths of a degree.
        for (const int turn : {0, 125, 240})
            painter.drawArc(ring, (start + turn) * 16, 62 * 16);
    }
}

/// A stem that winds along the rail, with a curl and a leaf in each bend.
void drawScroll(QPainter& painter, const QRectF& strip, const QColor& color, double weight)
{
    constexpr double bend = 28.125;
    QPainterPath stem;
    QPainterPath leaves;
    const double rise = strip.height() * 0.24;
    // Whole bends are counted from the middle outwards: a strip of 860 gets 15 on each side, and
    // the 8 units left over at each end stay bare.
    const int bends = static_cast<int>(strip.width() / 2 / bend);
    for (int index = -bends; index < bends; ++index) {
        // `along` is a share of one bend and `across` a share of the rise, whose side changes with
        // every bend. An odd negative index gives a remainder of -1, which still counts as true,
        // so the alternation carries on through the middle.
        const auto at = [&](double along, double across) {
            return QPointF((index + along) * bend, (index % 2 ? rise : -rise) * across);
        };
        stem.moveTo(at(0, 0));
        stem.cubicTo(at(0.3, 1.35), at(0.7, 1.35), at(1, 0));
        stem.moveTo(at(0.8, 0.65));
        stem.cubicTo(at(0.95, -0.9), at(0.35, -1.1), at(0.4, -0.1));
        stem.quadTo(at(0.47, 0.45), at(0.6, 0));
        leaves.moveTo(at(0.05, 0.2));
        leaves.quadTo(at(-0.25, 0.6), at(-0.02, 1.35));
        leaves.quadTo(at(0.2, 0.9), at(0.05, 0.2));
        leaves.addEllipse(at(0.58, -0.1), weight * 1.4, weight * 1.4);
    }
    painter.strokePath(stem, roundPen(color, weight));
    painter.fillPath(leaves, color);
}

void drawFinish(QPainter& painter, const QRectF& strip, const TableDesign& design, Scatter& scatter)
{
    switch (design.finish) {
    case RailFinish::Wood: return drawGrain(painter, strip, scatter, design.rail, 3);
    case RailFinish::Steel: return drawGrain(painter, strip, scatter, design.rail, 0);
    case RailFinish::Scales: return drawScales(painter, strip, design);
    case RailFinish::Facets: return drawFacets(painter, strip, scatter, design.accent);
    case RailFinish::Fur: return drawFur(painter, strip, scatter);
    case RailFinish::Porcelain: return drawScroll(painter, strip, design.accent, 1.9);
    // The vine is thinner than the porcelain scroll and its colour is mixed into the rail's, so it
    // stands out less.
    case RailFinish::Vine: return drawScroll(painter, strip, mixed(design.rail, design.accent, 0.6), 1);
    case RailFinish::Lacquer:
        for (const double across : {-0.27, 0.27})
            painter.fillRect(QRectF(strip.left(), across * strip.height(), strip.width(), 0.9), design.metal);
    }
}

/// The light on a rounded, varnished rail.
void drawVarnish(QPainter& painter, const QRectF& strip)
{
    // Every stop is translucent, so this has to come after the finish, which shows through it.
    painter.fillRect(strip, verticalGradient(strip, {{0, rgb(0x000000, 0.5)},
                                                     {0.1, rgb(0x000000, 0.1)},
                                                     {0.17, rgb(0xffffff, 0.2)},
                                                     {0.34, rgb(0xffffff, 0.04)},
                                                     {0.75, rgb(0x000000, 0.06)},
                                                     {1, rgb(0x000000, 0.3)}}));
}

// The sight is drawn about the origin and leaves its pen and brush set, so the caller moves the
// painter there and restores it afterwards.
void drawSight(QPainter& painter, const TableDesign& design)
{
    const QColor& color = design.accent;
    switch (design.sight) {
    case Sight::Dot:
        fillCircle(painter, {}, 4.2, design.rail.darker(130));
        fillCircle(painter, {}, 3, color);
        break;
    case Sight::Diamond:
        painter.setPen(QPen(rgb(0x000000, 0.4), 0.7));
        painter.setBrush(color);
        painter.drawConvexPolygon(QPolygonF{{0, -5.5}, {3.6, 0}, {0, 5.5}, {-3.6, 0}});
        break;
    case Sight::Stud:
        fillCircle(painter, {0, 0.8}, 5.2, rgb(0x000000, 0.5));
        fillCircle(painter, {}, 4.4,
                   radialGradient({-1, -1.6}, 6, {{0, Qt::white}, {0.35, color}, {1, color.darker(260)}}));
        break;
    case Sight::Gem:
        fillCircle(painter, {0, 0.6}, 7.6, rgb(0x000000, 0.45));
        fillCircle(painter, {}, 6.6, design.metal);
        // One facet is drawn in the upper left and turned clockwise by quarters, from the
        // brightest to the darkest at the lower right. `lighter` darkens for a factor below 100.
        // Four turns bring the painter back to where it began, so the white spark lands on the
        // bright facet.
        for (const int light : {150, 85, 55, 110}) {
            painter.setBrush(color.lighter(light));
            painter.drawConvexPolygon(QPolygonF{{0, 0}, {-5.6, 0}, {-4, -4}, {0, -5.6}});
            painter.rotate(90);
        }
        fillCircle(painter, {-1.2, -1.4}, 1.3, Qt::white);
        break;
    case Sight::Lamp:
        drawGlow(painter, {}, 15, faded(color, 0.7));
        fillCircle(painter, {}, 5.6, design.metal.darker(130));
        fillCircle(painter, {}, 4.4, radialGradient({}, 4.4, {{0.3, Qt::white}, {1, color}}));
    }
}

void drawPlate(QPainter& painter, const QPainterPath& plate, const QColor& metal)
{
    const QRectF area = plate.boundingRect();
    // The outline arrives already mirrored, so the polish runs from top left to bottom right on
    // every plate instead of flipping with the corner.
    QLinearGradient polish(area.topLeft(), area.bottomRight());
    polish.setStops({{0, metal.darker(125)},
                     {0.22, metal.lighter(145)},
                     {0.42, metal},
                     {0.6, metal.darker(165)},
                     {0.8, metal.lighter(118)},
                     {1, metal.darker(190)}});
    // The fill covers the inner half of this line, which leaves a dark rim of 1.1 around the
    // plate.
    painter.strokePath(plate, roundPen(rgb(0x000000, 0.45), 2.2));
    painter.fillPath(plate, polish);
    painter.strokePath(plate, roundPen(faded(metal.lighter(160), 0.6), 0.7));
}

/// The plate of the bottom right corner, or of the bottom middle pocket.
QPainterPath plateOutline(const TableShape& shape, const TableShape::Pocket& pocket)
{
    const QPointF inner = shape.bed().bottomRight();
    const QPointF outer = shape.outline().bottomRight() - QPointF(1, 1);
    QPainterPath plate;
    // A middle pocket is told by an exact 0, so its centre must be set to that and not computed to
    // something near it.
    if (pocket.centre.x() == 0) {
        const double half = pocket.radius + 15;
        plate.moveTo(-half, inner.y());
        plate.cubicTo(-half, outer.y() - 12, 7 - half, outer.y() - 12, 9 - half, outer.y());
        plate.lineTo(half - 9, outer.y());
        plate.cubicTo(half - 7, outer.y() - 12, half, outer.y() - 12, half, inner.y());
    } else {
        // The plate begins 48 units before the bed's corner and the rail strip stops 20 before it,
        // so the plate hides the last 28 units of the strip.
        const QPointF end = inner - QPointF(cornerPlateReach, cornerPlateReach) - QPointF(8, 8);
        const double bend = 2 * cornerRadius;
        plate.moveTo(end.x(), inner.y());
        plate.cubicTo(end.x(), outer.y() - 12, end.x() + 7, outer.y() - 12, end.x() + 9, outer.y());
        plate.arcTo(QRectF(outer - QPointF(bend, bend), outer), 270, 90);
        plate.lineTo(outer.x(), end.y() + 9);
        plate.cubicTo(outer.x() - 12, end.y() + 7, outer.x() - 12, end.y(), inner.x(), end.y());
    }
    // On a corner plate the closing line cuts straight across the corner of the bed, so the plate
    // covers that triangle too. On a middle plate it follows the bed's edge.
    plate.closeSubpath();
    return plate;
}

} // namespace

void drawRails(QPainter& painter, const TableShape& shape, const TableDesign& design)
{
    const QRectF bed = shape.bed();
    const double width = shape.railWidth();
    drawShadow(painter, shape.outline(), cornerRadius);
    strokeRounded(painter, shape.outline(), cornerRadius, design.rail.darker(300), width / 2);

    Scatter scatter;
    for (const int turn : {0, 90, 180, 270}) {
        // After a quarter turn the rail runs along the bed's short side, so length and distance
        // change places.
        const QSizeF size = turn % 180 ? bed.size().transposed() : bed.size();
        const double length = size.width() - cornerPlateReach;
        const QRectF strip(-length / 2, -width / 2, length, width);
        painter.save();
        painter.rotate(turn);
        // With a bed 400 high and rails 40 wide the shift is 220, so the strip lies from 240 to
        // 200 above the centre, just outside the bed. This takes the bed to be centred on the
        // origin.
        painter.translate(0, -(size.height() + width) / 2);
        painter.fillRect(strip, design.rail);
        drawFinish(painter, strip, design, scatter);
        drawVarnish(painter, strip);
        // The inlay goes on after the varnish, which would dull it.
        painter.fillRect(QRectF(strip.left(), strip.bottom() - 2.6, length, 1.1), faded(design.metal, 0.75));
        painter.restore();
    }

    for (const QPointF sight : shape.sights()) {
        painter.save();
        painter.translate(sight);
        drawSight(painter, design);
        painter.restore();
    }
    for (const TableShape::Pocket& pocket : shape.pockets) {
        // `plateOutline` gives only the bottom right and bottom middle plates. The others are
        // mirror images, and a middle pocket, with x at 0, is flipped only from bottom to top.
        const QTransform mirror =
            QTransform::fromScale(pocket.centre.x() < 0 ? -1 : 1, pocket.centre.y() < 0 ? -1 : 1);
        drawPlate(painter, mirror.map(plateOutline(shape, pocket)), design.metal);
    }
}

} // namespace brix
