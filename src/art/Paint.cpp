/*
 * Supplies the drawing helpers that the gauges and icons are built from: gradients, filled and
 * stroked shapes, shadows, glows, text and SVG. They work in the painter's current units and leave
 * its transform alone. Shapes are painted as paths with an explicit brush or pen, so the painter's
 * own pen and brush play no part in them. The one thing kept between calls is the store of parsed
 * SVG in drawSvg.
 */
#include "art/Paint.h"

#include <QHash>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace brix {

QLinearGradient verticalGradient(const QRectF& area, const QColor& top, const QColor& bottom)
{
    return verticalGradient(area, {{0, top}, {1, bottom}});
}

QLinearGradient verticalGradient(const QRectF& area, const QGradientStops& stops)
{
    // The ends are fixed in the painter's coordinates, not relative to the shape filled later, so
    // `area` should be the area of that shape. Beyond the ends the outermost colours go on.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

QLinearGradient horizontalGradient(const QRectF& area, const QGradientStops& stops)
{
    QLinearGradient gradient(area.topLeft(), area.topRight());
    gradient.setStops(stops);
    return gradient;
}

QRadialGradient radialGradient(QPointF centre, double radius, const QGradientStops& stops)
{
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

// Mixes red, green, blue and alpha separately: halfway from opaque red to transparent black is a
// dark red at half opacity. `share` belongs between 0 and 1, as std::lerp carries on past both
// ends.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](float a, float b) { return std::lerp(a, b, static_cast<float>(share)); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

QPen roundPen(const QBrush& brush, double width)
{
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void fillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    painter.fillPath(path, brush);
}

void strokeRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush, double width)
{
    // A pen paints half its width on either side of the path. Moving the path in by that half
    // keeps the whole line inside `area`, and the smaller radius keeps its outer corners at
    // `radius`.
    const double inset = width / 2;
    QPainterPath path;
    path.addRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.strokePath(path, QPen(brush, width));
}

void fillCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter.fillPath(path, brush);
}

// Unlike strokeRounded, the line is centred on the edge: radius 8.8 and width 1.1 cover 8.25 to
// 9.35.
void strokeCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush, double width)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter.strokePath(path, QPen(brush, width));
}

// To be called before the area itself is painted, which then covers the unpainted middle.
void drawShadow(QPainter& painter, const QRectF& area, double radius)
{
    // Rings, each darker than the one around it: the middle is hidden and need not be painted.
    constexpr int rings = 8;
    constexpr double drop = 5;
    constexpr double ringWidth = 1.5;
    const QRectF cast = area.translated(0, drop);
    // The rings meet without overlapping, as strokeRounded draws inwards from each outline. The
    // first starts 6 units inside the cast outline, 1 more than the drop, so no gap shows below
    // the area. Up to ring 0 the opacity is the full 0.28; ring 4 has a nearness of 0.5 and so
    // 0.07.
    for (int ring = -4; ring < rings; ++ring) {
        const double spread = (ring + 1) * ringWidth;
        const double nearness = std::min(1.0, static_cast<double>(rings - ring) / rings);
        strokeRounded(painter, cast.adjusted(-spread, -spread, spread, spread), radius + spread,
                      rgb(0x000000, 0.28 * nearness * nearness), ringWidth);
    }
}

void drawGlow(QPainter& painter, QPointF centre, double radius, const QColor& color)
{
    // The middle stop is scaled from the colour's own alpha, so a translucent colour fades in the
    // same proportion.
    const QGradientStops fade = {{0, color}, {0.5, faded(color, color.alphaF() * 0.4)}, {1, faded(color, 0)}};
    fillCircle(painter, centre, radius, radialGradient(centre, radius, fade));
}

void drawGlint(QPainter& painter, QPointF centre, double radius)
{
    QPainterPath flash(centre + QPointF(0, -radius));
    // Starting from the top, each curve runs to the next tip with the centre as its control point,
    // which pulls the sides inwards into a star with four points.
    for (const QPointF point : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)})
        flash.quadTo(centre, centre + point * radius);
    drawGlow(painter, centre, radius * 0.8, rgb(0xffffff, 0.5));
    painter.fillPath(flash, Qt::white);
}

QFont gameFont(double size, bool bold)
{
    QFont font(QStringList{"Inter", "Noto Sans CJK SC"});
    // Qt accepts only pixel sizes above 0, so anything that rounds to less becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(bold);
    // Hinted or coloured edges would not survive scaling.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void drawCentredText(QPainter& painter, QPointF centre, const QString& text, double size, const QColor& color)
{
    // As an outline at one size, since fonts come in whole pixel sizes only.
    constexpr double outlineSize = 64;
    QPainterPath outline;
    outline.addText(0, 0, gameFont(outlineSize, true), text);
    // Centres the ink itself, not the line with its ascent and descent, so a digit sits in the
    // true middle.
    const QPointF middle = outline.boundingRect().center();
    QTransform place = QTransform::fromTranslate(centre.x(), centre.y());
    // The step added last applies first: the text moves to the origin, is scaled, then goes to
    // `centre`. Size 16 scales by 16 / 64 = 0.25.
    place.scale(size / outlineSize, size / outlineSize).translate(-middle.x(), -middle.y());
    painter.fillPath(place.map(outline), color);
}

void drawSvg(QPainter& painter, const QString& elements)
{
    // A cloth print draws a few shapes hundreds of times, and reading one costs far more than drawing it.
    // Each thread keeps what it read, as one renderer cannot draw on two threads at once.
    constexpr qsizetype mostKept = 512;
    thread_local QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    // Looking up a new text inserts an empty entry, which the next step fills through the
    // reference.
    std::shared_ptr<QSvgRenderer>& renderer = parsed[elements];
    if (!renderer) {
        // `elements` goes in unescaped and must be well-formed XML.
        const QString document =
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'>" + elements + "</svg>";
        renderer = std::make_shared<QSvgRenderer>(document.toUtf8());
    }
    // Clearing the store destroys the entry that `renderer` refers to. This copy keeps the drawing
    // alive until it has been rendered.
    const std::shared_ptr<QSvgRenderer> drawing = renderer;
    // The 513th text empties the whole store, its own entry included, so memory stays bounded and
    // shapes still in use are read again.
    if (parsed.size() > mostKept)
        parsed.clear();
    // The target is the same unit square as the viewBox, so one unit in `elements` is one unit of
    // the painter, with the same origin.
    drawing->render(&painter, QRectF(0, 0, 1, 1));
}

} // namespace brix
