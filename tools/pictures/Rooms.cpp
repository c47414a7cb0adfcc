/*
 * Builds a room backdrop in two painting passes over one image. The first pass draws the wall's
 * furnishing, the floor with two tables, and the lamps as plain shapes, and defocus() then blurs
 * them together. The second adds light spots and darkened edges, which stay unblurred, and
 * dithered() reduces the result to eight bits. room() runs these steps in that order and takes
 * each room's colours, furnishing function and lamp count from one table. A single random
 * generator, seeded with the room number, passes through the steps, so an extra draw in one
 * changes what the later ones get.
 */
#include "Rooms.h"

#include "art/Paint.h"

#include <QRandomGenerator>

namespace brix::pictures {
namespace {

constexpr QRect view{0, 0, 1920, 1080};
constexpr QColor lamplight = rgb(0xffc873);
using Chance = QRandomGenerator;

// Takes the generator only to match the signature of Room::furnish.
void drawPanelling(QPainter& painter, Chance&)
{
    for (int x = -60; x < view.width(); x += 260) {
        fillRounded(painter, QRectF(x, 120, 220, 420), 8, rgb(0x000000, 0.2));
        strokeRounded(painter, QRectF(x, 120, 220, 420), 8, faded(lamplight, 0.22), 7);
    }
}

void drawCueRacks(QPainter& painter, Chance& chance)
{
    for (const int left : {110, 1450}) {
        painter.fillRect(left - 30, 170, 420, 560, rgb(0x24120a, 0.7));
        for (int x = left; x < left + 380; x += 50) {
            painter.fillRect(x, 200, 11, 300, rgb(0xf0cf98));
            // The coloured part starts at 480 while the pale one ends at 500, so the overlap
            // leaves no gap.
            painter.fillRect(x - 2, 480, 16, 230, QColor::fromHsv(chance.bounded(360), 170, 200));
        }
        painter.fillRect(left - 40, 290, 440, 20, rgb(0x9a5a2c));
    }
}

void drawBar(QPainter& painter, Chance& chance)
{
    for (const int left : {0, 1400}) {
        for (const int shelf : {330, 500, 670}) {
            const QRectF niche(left, shelf - 150, 520, 150);
            painter.fillRect(niche, verticalGradient(niche, faded(lamplight, 0), faded(lamplight, 0.55)));
            // The step is drawn anew for each bottle, from 46 to 65, so bottles 32 wide stay at
            // least 14 apart.
            for (int x = left + 10; x < left + 490; x += 46 + chance.bounded(20)) {
                const QColor glass = QColor::fromHsv(chance.bounded(150), 210, 110 + chance.bounded(130));
                const int height = 60 + chance.bounded(30);
                fillRounded(painter, QRectF(x, shelf - height, 32, height), 9, glass);
                // The neck reaches 2 pixels into the body. At the greatest height, 89, it ends 123
                // above the shelf, still inside the 150 high niche.
                painter.fillRect(x + 11, shelf - height - 34, 10, 36, glass);
            }
            painter.fillRect(left, shelf, 520, 14, rgb(0x3d1d0d));
        }
    }
}

void drawCityWindows(QPainter& painter, Chance& chance)
{
    const QRectF sky(0, 90, view.width(), 570);
    painter.fillRect(sky, verticalGradient(sky, rgb(0x27457e, 0.8), rgb(0xb87a8c, 0.6)));
    for (int x = 0; x < view.width(); x += 96) {
        // Roofs rise towards the sides: the base is 520 at x = 960 and 280 at x = 0, less up to
        // 129. Even the lowest roof leaves room for the window range below, 530 to 639.
        const int roof = 520 - std::abs(x - 960) / 4 - chance.bounded(130);
        painter.fillRect(x, roof, 88, 660 - roof, rgb(0x172a48));
        // The count grows with distance from the middle, from none at x = 960 to 16 at x = 0.
        for (int window = 0; window < std::abs(x - 960) / 60; ++window)
            painter.fillRect(x + 6 + 20 * chance.bounded(4), chance.bounded(roof + 10, 640), 12, 14,
                             lamplight);
    }
    // Drawn last, so that the window frame stands in front of the buildings. Starting at -12
    // centres each bar on a multiple of 384 and cuts the outer two in half.
    for (int x = -12; x < view.width(); x += 384)
        painter.fillRect(x, 90, 24, 570, rgb(0x101826));
}

void drawCurtains(QPainter& painter, Chance& chance)
{
    for (const int left : {0, 1500}) {
        for (int x = left; x < left + 420; x += 70) {
            // Folds are 72 wide at a step of 70, so neighbours overlap and no wall shows between
            // them.
            const QRectF fold(x, 0, 72, 720);
            const QColor velvet = rgb(0xb0304a).darker(100 + chance.bounded(40));
            painter.fillRect(
                fold, horizontalGradient(fold, {{0, velvet.darker()}, {0.5, velvet}, {1, velvet.darker()}}));
        }
    }
}

void drawArches(QPainter& painter, Chance&)
{
    for (int x = 40; x < view.width(); x += 380) {
        // The radius is half the width, which makes the top a semicircle. The rounded bottom
        // disappears under the floor, which is painted later from 720 down.
        const QRectF arch(x, 150, 320, 800);
        fillRounded(painter, arch, 160, verticalGradient(arch, rgb(0x7fd8e8, 0.25), rgb(0x000000, 0.4)));
        strokeRounded(painter, arch, 160, faded(lamplight, 0.35), 10);
    }
}

struct Room {
    unsigned wall;
    unsigned cloth;
    void (*furnish)(QPainter&, Chance&);
    int lamps;
};

// Row n - 1 is room n. Raising roomCount without adding a row leaves a zeroed one, whose null
// furnish room() would call.
constexpr Room rooms[roomCount] = {
    {0x4480b8, 0x2a9a62, drawPanelling, 4}, {0x3a8478, 0x2a9a62, drawCueRacks, 2},
    {0x54689c, 0x2f78c0, drawBar, 4},       {0x3c66a8, 0x2a9a62, drawCityWindows, 2},
    {0x685a9c, 0xa03450, drawCurtains, 4},  {0x35799c, 0x2f78c0, drawArches, 6}};

void drawFloorAndTables(QPainter& painter, const QColor& cloth)
{
    const QRectF floor(0, 720, view.width(), 360);
    painter.fillRect(floor, verticalGradient(floor, rgb(0x1c2c44), rgb(0x121c2c)));
    painter.fillRect(0, 706, view.width(), 16, rgb(0x7a4323, 0.6));
    for (const double side : {-1, 1}) {
        // Mirrors a point about the middle: x = 400 becomes 560 on the left and 1360 on the right.
        // Rectangles built this way have a negative width on the left, hence normalized().
        const auto at = [side](double x, double y) { return QPointF(960 + side * x, y); };
        painter.fillRect(QRectF(at(570, 920), at(640, 1080)).normalized(), rgb(0x3d1d0d));
        painter.fillRect(QRectF(at(535, 920), at(1200, 990)).normalized(), rgb(0x4e2812));
        painter.setPen(roundPen(rgb(0x7a4323), 26));
        painter.setBrush(verticalGradient(floor, cloth, cloth.darker(200)));
        painter.drawPolygon(QPolygonF({at(400, 750), at(860, 750), at(1200, 920), at(540, 920)}));
        fillCircle(painter, at(600, 800), 14, rgb(0xf8f4e8));
        fillCircle(painter, at(720, 835), 15, rgb(0xe03030));
        fillCircle(painter, at(790, 790), 13, rgb(0xf0c030));
    }
}

void drawLamps(QPainter& painter, int lamps)
{
    for (int lamp = 0; lamp < lamps; ++lamp) {
        // Lamps come in pairs, even ones left and odd ones right, so an odd count is lopsided.
        // With four, the distances from the middle are 470, 470, 650 and 650, as 1 * 720 / 4 is
        // 180.
        const double x = 960 + (lamp % 2 ? 1 : -1) * (470 + lamp / 2 * 720 / lamps);
        const double y = 150 + lamp / 2 % 2 * 50;
        drawGlow(painter, {x, y + 90}, 300, faded(lamplight, 0.3));
        painter.fillRect(QRectF(x - 3, 0, 6, y - 40), rgb(0x101820));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgb(0x17603f));
        // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse.
        // Its flat edge lies at y, where the bright ellipse covers it.
        painter.drawChord(QRectF(x - 70, y - 56, 140, 112), 0, 180 * 16);
        painter.setBrush(rgb(0xffe6b0));
        painter.drawEllipse(QPointF(x, y), 64, 12);
    }
}

/// Shrinking and enlarging again, at sizes that share no grid, comes close to a lens's blur.
void defocus(QImage& image)
{
    for (const int width : {240, 211, 263, 227}) {
        // The small height is rounded, so the way back names the full size and ignores the ratio;
        // otherwise the picture could drift from 1920x1080.
        image = image.scaledToWidth(width, Qt::SmoothTransformation)
                    .scaled(view.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

void drawBokehAndVignette(QPainter& painter, Chance& chance, const QColor& wall)
{
    drawGlow(painter, {960, 470}, 760, faded(wall, 0.75));
    for (int light = 0; light < 54; ++light) {
        // Offsets of 340 to 959 keep the centres of the lights out of the middle of the picture.
        const QPointF centre(960 + (light % 2 ? 1 : -1) * chance.bounded(340, 960), chance.bounded(20, 560));
        const double radius = chance.bounded(14, 54);
        const QColor color = faded(light % 5 ? lamplight : rgb(0x9fd4ff), 0.06 + chance.bounded(0.2));
        fillCircle(
            painter, centre, radius,
            radialGradient(centre, radius,
                           {{0, faded(color, color.alphaF() * 0.7)}, {0.85, color}, {1, faded(color, 0)}}));
    }
    // In a unit square the round gradient becomes an ellipse that follows the picture's shape. The
    // scale stays on the painter, so anything in pixels must be drawn before it.
    painter.scale(view.width(), view.height());
    painter.fillRect(
        QRectF(0, 0, 1, 1),
        radialGradient({0.5, 0.42}, 0.78,
                       {{0.2, rgb(0x0a101c, 0)}, {0.6, rgb(0x0a101c, 0.4)}, {1, rgb(0x0a101c, 0.95)}}));
}

/// Down to eight bits through a fine grain, which hides the steps of the gradients.
QImage dithered(const QImage& deep, Chance& chance)
{
    QImage image(deep.size(), QImage::Format_RGB32);
    for (int y = 0; y < deep.height(); ++y) {
        for (int x = 0; x < deep.width(); ++x) {
            const QRgba64 color = deep.pixelColor(x, y).rgba64();
            // The grain runs from -320 to 579 and averages about half of 257, which offsets the
            // truncating division. A value of 25829 can thus land on 99 to 102. The three channels
            // share one grain, so it varies brightness rather than colour, and the clamp catches
            // what it pushes past black or white.
            const int grain = chance.bounded(900) - 320;
            const auto level = [grain](int value) { return std::clamp((value + grain) / 257, 0, 255); };
            image.setPixel(x, y, qRgb(level(color.red()), level(color.green()), level(color.blue())));
        }
    }
    return image;
}

} // namespace

QImage room(int number)
{
    // The number is used unchecked, so callers must stay within 1 to roomCount.
    const Room& look = rooms[number - 1];
    Chance chance(static_cast<quint32>(number));
    QImage image(view.size(), QImage::Format_RGBX64);
    image.fill(rgb(look.wall).darker(135));

    QPainter painter(&image);
    look.furnish(painter, chance);
    drawFloorAndTables(painter, rgb(look.cloth));
    drawLamps(painter, look.lamps);
    // The painter must let go of the image here, because defocus() replaces it.
    painter.end();
    defocus(image);

    painter.begin(&image);
    drawBokehAndVignette(painter, chance, rgb(look.wall));
    painter.end();
    return dithered(image, chance);
}

} // namespace brix::pictures
