/*
 * Paints a table in layers and works out the measures they rest on. drawTable() goes from the
 * bottom up: rails, pocket liners, cloth, holes, cushions, nap, so that a later layer covers what
 * an earlier one spilled. The origin is the middle of the playing area, which lets corners, sights
 * and cushions be placed by mirroring or by sign. holeRadius() feeds both the painting and
 * railWidth(), so the rails widen with the pockets that are drawn.
 */
#include "art/Tables.h"

#include "art/Paint.h"
#include "art/Scatter.h"
#include "art/TableRails.h"

#include <QPainterPath>

#include <numbers>
#include <span>

namespace brix {
namespace {

/// A snooker pocket takes a ball from so far out that its own radius would look too small for one.
constexpr double leastHoleRadius = 18.5;
constexpr double linerWidth = 4;

double holeRadius(const TableShape::Pocket& pocket)
{
    return std::max(pocket.radius, leastHoleRadius);
}

Inks inksOf(const TableDesign& design)
{
    const auto dyed = [&](double share) { return mixed(design.cloth, design.dye, share); };
    return {design.cloth, dyed(0.09), dyed(0.25), dyed(0.4), design.cloth.darker(145)};
}

void drawBorder(QPainter& painter, const QRectF& playingArea, ClothBorder border, const Inks& inks)
{
    if (border == ClothBorder::None)
        return;
    const QRectF frame = playingArea.adjusted(24, 24, -24, -24);
    strokeRounded(painter, frame, 14, inks.bright, 1.8);
    if (border != ClothBorder::Ornate)
        return;
    // Moving in by 5 also takes 5 off the corner radius, 14 to 9, so the two lines stay parallel
    // round the corners.
    strokeRounded(painter, frame.adjusted(5, 5, -5, -5), 9, inks.faint, 2.5);
    const QString flourish =
        QString(
            "<path fill='%1' d='M0 0Q22 6 28 28Q6 22 0 0ZM6 0Q40-6 50 12Q52 24 41 23Q34 20 40 14Q42 20 46 "
            "15Q38-1 6 0ZM0 6Q-6 40 12 50Q24 52 23 41Q20 34 14 40Q20 42 15 46Q-1 38 0 6ZM48 2Q70-4 100 0Q72 "
            "8 48 2ZM2 48Q-4 70 0 100Q8 72 2 48Z'/>")
            .arg(inks.main.name());
    // Scaling by -1 mirrors the top left flourish about the origin into the other corners. The
    // scale comes before the translation so that the offset is mirrored too: x = -385 on the left
    // becomes 385 on the right.
    for (const QPointF side : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)}) {
        painter.save();
        painter.scale(side.x(), side.y());
        painter.translate(frame.topLeft() + QPointF(15, 15));
        drawSvg(painter, flourish);
        painter.restore();
    }
}

void drawMarkings(QPainter& painter, const TableShape& shape)
{
    const QRectF& area = shape.playingArea;
    QPainterPath lines({shape.baulkX, area.top()});
    lines.lineTo(shape.baulkX, area.bottom());
    // The D bulges towards smaller x: with baulkX -200 and radius 50 it runs from (-200, -50) by
    // (-250, 0) to (-200, 50). Without the move, arcTo() would join it to the end of the baulk
    // line.
    if (const double radius = shape.dRadius; radius > 0) {
        lines.moveTo(shape.baulkX, -radius);
        lines.arcTo(QRectF(shape.baulkX - radius, -radius, 2 * radius, 2 * radius), 90, 180);
    }
    painter.strokePath(lines, QPen(rgb(0xffffff, 0.42), 1.2));
    for (const QPointF spot : shape.spots)
        fillCircle(painter, spot, 1.8, rgb(0xffffff, 0.5));
}

/// The pool of light under the lamp.
void drawLamplight(QPainter& painter, const QRectF& bed, const QColor& cloth)
{
    const QColor light = cloth.lighter(150);
    const QColor shade = cloth.darker(420);
    // For a bed of 1000 by 500 the pool reaches 660 across and, once flattened, 396 down, which
    // puts the corners at about 0.99 of it, near the deepest shade.
    QBrush pool(radialGradient({}, bed.width() * 0.66,
                               {{0, faded(light, 0.24)},
                                {0.36, faded(light, 0)},
                                {0.37, faded(shade, 0)},
                                {0.7, faded(shade, 0.26)},
                                {1, faded(shade, 0.6)}}));
    pool.setTransform(QTransform::fromScale(1, 0.6));
    painter.fillRect(bed, pool);
}

/// The nap is a speckle of single device pixels. It also hides the steps in the lamplight.
void drawNap(QPainter& painter, const QRectF& bed)
{
    constexpr int tileSize = 128;
    QImage tile(tileSize, tileSize, QImage::Format_ARGB32_Premultiplied);
    Scatter scatter;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(tile.bits()), tileSize * tileSize)) {
        const int shade = static_cast<int>(scatter.between(-11, 6));
        // Colour and alpha are equal because the format is premultiplied: 4 is white at alpha 4,
        // -9 is black at alpha 9, and 0 leaves the cloth as it is.
        pixel = shade > 0 ? qRgba(shade, shade, shade, shade) : qRgba(0, 0, 0, -shade);
    }
    // Has to be mapped before the transform is reset, since the tile is then laid in device
    // coordinates and not scaled with the table.
    const QRect pixels = painter.worldTransform().mapRect(bed).toRect();
    painter.save();
    painter.resetTransform();
    painter.fillRect(pixels, tile);
    painter.restore();
}

void drawCloth(QPainter& painter, const TableShape& shape, const TableDesign& design)
{
    const Inks inks = inksOf(design);
    painter.fillRect(shape.bed(), design.cloth);
    if (design.emblem) {
        painter.save();
        painter.setClipRect(shape.bed().adjusted(1, 1, -1, -1));
        design.emblem(painter, inks);
        painter.restore();
    }
    drawBorder(painter, shape.playingArea, design.border, inks);
    drawMarkings(painter, shape);
    drawLamplight(painter, shape.bed(), design.cloth);
}

void drawHole(QPainter& painter, const TableShape::Pocket& pocket)
{
    const double radius = holeRadius(pocket);
    drawGlow(painter, pocket.centre, radius * 1.5, rgb(0x000000, 0.8));
    // The lamp reaches the far wall of the pocket.
    const QPointF deepest = pocket.centre * (1 - 0.3 * radius / QLineF({}, pocket.centre).length());
    // The gradient's middle lies 0.3 radii towards the table's middle, so the far wall is 1.3
    // radii away and gets the lightest colour. The near wall, at 0.7, is inside the dark core,
    // which ends at 0.62 * 1.3 = 0.81.
    fillCircle(painter, pocket.centre, radius,
               radialGradient(deepest, radius * 1.3, {{0.62, rgb(0x020203)}, {1, rgb(0x2b2522)}}));
}

/// A cushion along x with its face on y = 0 and its back towards positive y. Its ends follow the jaws, and
/// then flare towards a corner pocket or run straight back beside a middle one.
QPainterPath cushionOutline(double from, double to, double jaw)
{
    // One half of the outline, from the middle of the face round the jaw to the middle of the
    // back. At a corner the arc stops after 45 degrees and the line to 1 + sqrt(2) jaws carries on
    // at that same slope.
    const auto half = [jaw](double end, bool corner) {
        QPainterPath path;
        path.arcTo(QRectF(end - jaw, 0, 2 * jaw, 2 * jaw), 90, corner ? -45 : -90);
        path.lineTo(end + jaw * (corner ? 1 + std::numbers::sqrt2 : 1), 2 * jaw);
        path.lineTo(0, 2 * jaw);
        return path;
    };
    const double middle = (from + to) / 2;
    // The end farther from the table's middle is at a corner pocket. A face from -480 to -20
    // flares on the left only; one from -200 to 200 flares at both ends.
    const double farthest = std::max(-from, to);
    QPainterPath outline = half(to - middle, to == farthest);
    // The mirrored half is reversed so that it starts at the back, where the first half stopped,
    // and the two make one loop.
    outline.connectPath(QTransform::fromScale(-1, 1).map(half(to - middle, -from == farthest)).toReversed());
    return outline.translated(middle, 0);
}

void drawCushion(QPainter& painter, const QLineF& face, double jaw, const QColor& cloth)
{
    const bool upright = face.dx() == 0;
    // Turns the outline so that its back points away from the table. For an upright face at x =
    // -300, the point (40, 10) lands on (-310, 40).
    const QTransform place = upright ? QTransform(0, 1, std::copysign(1, face.x1()), 0, face.x1(), 0)
                                     : QTransform(1, 0, 0, std::copysign(1, face.y1()), 0, face.y1());
    const QPainterPath outline =
        upright ? cushionOutline(face.y1(), face.y2(), jaw) : cushionOutline(face.x1(), face.x2(), jaw);
    painter.save();
    painter.setTransform(place, true);
    // The shadow falls from the face onto the bed. All five layers overlap within 1.2 of the face,
    // about 36% black, and beyond 6 a single one is left.
    for (const double reach : {1.2, 2.6, 4.2, 6.0, 8.5})
        painter.fillPath(outline.translated(0, -reach), rgb(0x000000, 0.085));
    painter.fillPath(outline, verticalGradient(QRectF(0, 0, 1, 2 * jaw), {{0, cloth.darker(120)},
                                                                          {0.1, cloth.lighter(122)},
                                                                          {0.32, cloth.lighter(102)},
                                                                          {0.82, cloth.darker(140)},
                                                                          {1, cloth.darker(230)}}));
    painter.restore();
}

} // namespace

QRectF TableShape::bed() const
{
    const double cushion = 2 * jawRadius;
    return playingArea.adjusted(-cushion, -cushion, cushion, cushion);
}

double TableShape::railWidth() const
{
    double width = 32;
    // Measures the pockets at the bottom and relies on the top ones mirroring them. With the bed
    // ending at 300, a pocket at y = 305 with a hole of 20 needs 305 + 20 + 8 - 300 = 33.
    for (const Pocket& pocket : pockets)
        width = std::max(width, pocket.centre.y() + holeRadius(pocket) + 2 * linerWidth - bed().bottom());
    return width;
}

QRectF TableShape::outline() const
{
    const double rail = railWidth();
    return bed().adjusted(-rail, -rail, rail, rail);
}

std::vector<QPointF> TableShape::sights() const
{
    const QPointF rail = (bed().bottomRight() + outline().bottomRight()) / 2;
    std::vector<QPointF> marks;
    for (const double side : {-1, 1}) {
        // Leaves out 0, the middle of the long rail. On an area of 800 by 400 the marks are 100
        // apart along both kinds of rail.
        for (const int eighth : {-3, -2, -1, 1, 2, 3})
            marks.emplace_back(eighth * playingArea.width() / 8, side * rail.y());
        for (const int quarter : {-1, 0, 1})
            marks.emplace_back(side * rail.x(), quarter * playingArea.height() / 4);
    }
    return marks;
}

void drawTable(QPainter& painter, const TableShape& shape, const TableDesign& design)
{
    drawRails(painter, shape, design);
    for (const TableShape::Pocket& pocket : shape.pockets) {
        const double liner = holeRadius(pocket) + linerWidth;
        fillCircle(painter, pocket.centre, liner + 1, design.metal.lighter(150));
        fillCircle(painter, pocket.centre, liner, rgb(0x241a15));
    }
    // Hides the parts of the rails and liners that lie over the bed, so the holes must follow it.
    // The cushions then cover the glow round the holes, and the nap comes last to grain them along
    // with the cloth.
    drawCloth(painter, shape, design);
    for (const TableShape::Pocket& pocket : shape.pockets)
        drawHole(painter, pocket);
    for (const QLineF& face : shape.cushions)
        drawCushion(painter, face, shape.jawRadius, design.cloth);
    drawNap(painter, shape.bed());
}

} // namespace brix
