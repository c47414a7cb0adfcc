/*
 * Builds emblem parts as SVG text, colours them with the three tones of a metal and paints them
 * through drawMetalwork. Small helpers wrap elements in groups that move, turn or mirror them, so
 * that a star, wreath or wing is written once and repeated. Whatever is drawn first lies
 * underneath, and drawTitleBadge depends on this to stack rays, ribbons, wings, shield, stars and
 * crown. The rays alone bypass SVG and go through an image layer.
 */
#include "art/emblems/Metalwork.h"

#include "art/Paint.h"

#include <QImage>
#include <QPainterPath>

namespace brix {
namespace {

// The scale applies before the move, so `centre` is in the caller's units and stroke widths shrink
// with the shape. The elements are appended rather than formatted, so a percent sign in them does
// no harm.
QString placed(const QString& elements, QPointF centre, double scale)
{
    return QString::asprintf("<g transform='translate(%f %f) scale(%f)'>", centre.x(), centre.y(), scale) +
           elements + "</g>";
}

QString turned(const QString& elements, double degrees)
{
    return QString::asprintf("<g transform='rotate(%f)'>", degrees) + elements + "</g>";
}

} // namespace

void drawMetalwork(QPainter& painter, const Metal& metal, QString elements)
{
    // Gradients are measured against each shape's own bounding box, so a small stud gets the full
    // run from light to dark just as a shield does. They also turn with a rotated group.
    elements = "<defs><linearGradient id='flat' x1='0' y1='0' x2='0' y2='1'><stop stop-color='LIGHT'/>"
               "<stop offset='.45' stop-color='BODY'/><stop offset='1' stop-color='DARK'/></linearGradient>"
               "<linearGradient id='round' x1='0' y1='0' x2='1' y2='0'><stop stop-color='DARK'/>"
               "<stop offset='.28' stop-color='LIGHT'/><stop offset='.55' stop-color='BODY'/>"
               "<stop offset='1' stop-color='DARK'/></linearGradient></defs>"
               "<g stroke-linejoin='round' stroke-linecap='round'>" +
               elements + "</g>";
    // The gradients' stops name the tones too, so the definitions have to be joined on before
    // this. Matching is case-sensitive, which leaves the ids 'flat' and 'round' alone; name()
    // gives #rrggbb, without alpha.
    drawSvg(painter, elements.replace("FLAT", "url(#flat)")
                         .replace("ROUND", "url(#round)")
                         .replace("LIGHT", metal.light.name())
                         .replace("BODY", metal.body.name())
                         .replace("DARK", metal.dark.name()));
}

QString mirrored(const QString& elements)
{
    return elements + "<g transform='scale(-1 1)'>" + elements + "</g>";
}

Metal enamel(unsigned color)
{
    return {mixed(rgb(color), Qt::white, 0.4), rgb(color), rgb(color).darker(220)};
}

// The tip lies at 47 and the rim's rounded stroke adds 2.5, hence the division by 50: a radius of
// 18 scales by 0.36 and reaches 17.8.
void drawFacetedStar(QPainter& painter, const Metal& metal, QPointF centre, double radius)
{
    // Rims are gathered apart from facets and painted first; otherwise the rim of one point would
    // run over its neighbour's facet.
    QString rim;
    QString facets;
    for (int point = 0; point < 5; ++point) {
        rim += turned("<path fill='DARK' stroke='DARK' stroke-width='5' d='M0 0L-14-19 0-47 14-19Z'/>",
                      72 * point);
        facets += turned("<path fill='BODY' d='M0 0L-14-19 0-47 14-19Z'/>"
                         "<path fill='LIGHT' opacity='.8' d='M0 0L-14-19 0-47Z'/>",
                         72 * point);
    }
    drawMetalwork(painter, metal, placed(rim + facets, centre, radius / 50));
}

void drawJewel(QPainter& painter, unsigned color, QPointF centre, double radius)
{
    drawMetalwork(
        painter, enamel(color),
        placed("<path fill='FLAT' stroke='#fff4c2' stroke-width='1.5' d='M0-10L8-5V5L0 10-8 5V-5Z'/>"
               "<path fill='BODY' d='M0-5L4-2V2L0 5-4 2V-2Z'/>"
               "<path fill='#fff' opacity='.7' d='M0-9V-5L-4-2-7-4Z'/>",
               centre, radius / 10));
}

void drawLaurel(QPainter& painter, const Metal& metal)
{
    QString branch =
        "<path fill='none' stroke='BODY' stroke-width='2' d='M-9 45Q0 39 10 37A38 38 0 0 0 27-27'/>";
    // Leaves start at the bottom of a circle of radius 38 and are turned up the right side, from
    // -124 degrees near the stem's tip to -124 + 16 * 7 = -12 near its foot. Lower pairs overlap
    // the ones above.
    for (int pair = 0; pair < 8; ++pair) {
        branch += turned("<path fill='FLAT' stroke='DARK' stroke-width='.6' "
                         "d='M0 38Q5 49 17 45Q11 36 0 38ZM0 38Q11 37 13 27Q2 27 0 38Z'/>",
                         -124 + 16 * pair);
    }
    drawMetalwork(painter, metal, mirrored(branch));
}

void drawCrown(QPainter& painter, QPointF centre, double size)
{
    painter.save();
    painter.translate(centre);
    // From here on the crown has its own square of emblemSize, so the parts and jewels below use
    // fixed coordinates whatever `size` is.
    painter.scale(size / emblemSize, size / emblemSize);
    drawMetalwork(painter, enamel(0xb01830), "<path fill='FLAT' d='M-34 20Q-44-22 0-22T34 20Z'/>");
    drawMetalwork(
        painter, metal::gold,
        "<path fill='ROUND' stroke='DARK' d='M-35 26L-44-18Q-30 6-24 2L-22-24Q-14 2-10-2L0-33 10-2"
        "Q14 2 22-24L24 2Q30 6 44-18L35 26Z'/>"
        "<path fill='ROUND' stroke='DARK' d='M-37 23Q0 17 37 23V36Q0 42-37 36Z'/>" +
            mirrored("<g fill='FLAT'><circle cx='44' cy='-20' r='5'/><circle cx='22' cy='-26' r='4'/>"
                     "<circle cy='-35' r='6'/></g>"));
    drawJewel(painter, 0xe8203c, {0, 6}, 9);
    // Stones sit at x = -28, -14, 0, 14 and 28. For -1 the remainder is -1, which still counts as
    // true, so the colours alternate evenly on both sides.
    for (int stone = -2; stone <= 2; ++stone)
        drawJewel(painter, stone % 2 ? 0x18b86a : 0x2f74f5, {stone * 14.0, 29.5}, 4.5);
    painter.restore();
}

void drawRays(QPainter& painter)
{
    constexpr double radius = emblemSize / 2;
    constexpr int rays = 24;
    const QColor light = rgb(0xffdf8a);
    const QRectF disc(-radius, -radius, emblemSize, emblemSize);
    // Two dozen beams that meet in the middle, filled as one path, cost Qt's antialiasing tens of
    // milliseconds at the size of a popup, and a gradient over their thin spans several more. So each beam
    // is filled plain on a layer of its own pixels, which the gradient then colours. The layer holds only
    // what the picture does, such as one band of its rows.
    QRect pixels = painter.deviceTransform().mapRect(disc).toAlignedRect();
    // The cast to QImage holds only for this device type. On others the layer covers the whole
    // disc.
    if (painter.device()->devType() == QInternal::Image)
        pixels &= static_cast<const QImage*>(painter.device())->rect();
    const double pixelRatio = painter.device()->devicePixelRatio();
    // Empty when the disc misses the image, and a painter cannot work on an image without pixels.
    if (!pixels.isEmpty()) {
        QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter beams(&layer);
        beams.setRenderHint(QPainter::Antialiasing);
        // Same mapping as the target's, shifted so that the corner of `pixels` becomes the layer's
        // 0,0. The beams therefore land on the very pixels they will be copied to.
        beams.setTransform(painter.deviceTransform() *
                           QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        for (int ray = 0; ray < rays; ++ray) {
            // Wide and narrow beams alternate, each centred on a multiple of 15 degrees: ray 1
            // runs from 13.5 to 16.5.
            const double degrees = ray % 2 ? 3 : 10;
            QPainterPath beam;
            beam.moveTo(0, 0);
            beam.arcTo(disc, 360.0 / rays * ray - degrees / 2, degrees);
            beams.fillPath(beam, Qt::white);
        }
        // SourceIn takes the gradient's colour and multiplies its alpha by what the layer already
        // has, so the beams' smooth edges survive.
        beams.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // Over all of the layer, beyond the disc too, so that no pixel that the disc's edge cuts keeps some
        // white.
        beams.fillRect(disc.adjusted(-radius, -radius, radius, radius),
                       radialGradient({}, radius, {{0, faded(light, 0.8)}, {1, faded(light, 0)}}));
        beams.end();
        layer.setDevicePixelRatio(pixelRatio);
        painter.save();
        // The layer is already in device pixels, so only the pixel ratio still applies. At a ratio
        // of 2, a left edge at pixel 300 is drawn at 150 and lands on 300 again.
        painter.resetTransform();
        painter.drawImage(QPointF(pixels.topLeft()) / pixelRatio, layer);
        painter.restore();
    }
    drawGlow(painter, {}, radius * 0.7, faded(light, 0.6));
}

void drawTitleBadge(QPainter& painter, int title)
{
    struct Title {
        Metal metal;
        unsigned field;
        int stars;
        int feathers;
    };
    // Title 1 is the first entry. The length of this table also decides which title counts as the
    // highest.
    static constexpr Title titles[] = {{metal::iron, 0x2f7a50, 0, 0},   {metal::bronze, 0x7a3a1c, 1, 0},
                                       {metal::silver, 0x1f7f88, 2, 0}, {metal::gold, 0x1c8a4a, 3, 0},
                                       {metal::silver, 0x2458c8, 1, 2}, {metal::gold, 0xc01c34, 3, 3},
                                       {metal::gold, 0x7a30c8, 1, 4},   {metal::gold, 0x1c1c30, 0, 5}};
    constexpr int firstRibboned = 6;
    constexpr int firstCrowned = 7;
    const Title& look = titles[title - 1];
    const bool highest = title == std::ssize(titles);

    if (highest)
        drawRays(painter);
    if (title >= firstRibboned)
        drawMetalwork(painter, enamel(look.field),
                      mirrored("<path fill='FLAT' stroke='#f2bd42' d='M6 20L16 48 22 39 32 42 22 14Z'/>"));
    QString wing;
    // Counts down so that feather 0, raised highest at -28 degrees, is painted last and overlaps
    // those beneath it. Five feathers fan out from 32 to -28.
    for (int feather = look.feathers - 1; feather >= 0; --feather)
        wing +=
            turned("<path fill='FLAT' stroke='DARK' d='M10-6Q30-6 49-10Q44 7 10 6Z'/>", 15 * feather - 28);
    const QString shield = "d='M0-32Q12-24 27-25V4Q26 27 0 39Q-26 27-27 4V-25Q-12-24 0-32Z'/>";
    drawMetalwork(painter, look.metal,
                  mirrored(wing) + "<path fill='FLAT' stroke='DARK' stroke-width='2' " + shield);
    // The same outline at 0.8 leaves a metal rim: the side edge falls at 21.6 instead of 27.
    drawMetalwork(painter, enamel(look.field),
                  placed("<path fill='FLAT' stroke='DARK' stroke-width='2' " + shield, {0, 0.5}, 0.8));

    if (title == 1)
        drawMetalwork(painter, metal::silver, "<path fill='FLAT' d='M-14 4L0-8 14 4V14L0 2-14 14Z'/>");
    if (look.stars == 1)
        drawFacetedStar(painter, look.metal, {0, 2}, 18);
    // Two stars take the upper pair of places, lowered by 6 to y = 1 so that they sit mid-shield;
    // three use the places as they are, in a triangle.
    for (int star = 0; look.stars > 1 && star < look.stars; ++star) {
        const QPointF places[] = {{-10, -5}, {10, -5}, {0, 13}};
        drawFacetedStar(painter, look.metal, places[star] + QPointF(0, look.stars == 2 ? 6 : 0), 11);
    }
    if (title >= firstCrowned)
        drawCrown(painter, {0, -33}, highest ? 41 : 32);
    // The last entry has no stars, so the jewel takes the middle of the shield, with the glint
    // painted over it.
    if (highest) {
        drawJewel(painter, 0x4fd0ff, {0, 4}, 18);
        drawGlint(painter, {-9, -5}, 11);
    }
}

} // namespace brix
