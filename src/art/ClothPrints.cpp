/*
 * Paints the printed patterns of the cloths as vector drawings about the middle of the cloth. Each
 * public function paints one print from the inks it is given, from back to front, so the order of
 * its calls decides what covers what. They share small helpers: fill and line draw one path,
 * placed moves, turns and sizes a drawing, and around, mirrored and strewn repeat one. A drawing
 * handed to a helper must leave the painter as it found it, because the helper may run it again.
 */
#include "art/ClothPrints.h"

#include "art/Icon.h"
#include "art/Paint.h"
#include "art/Scatter.h"

#include <QPainterPath>

#include <cmath>

namespace brix::prints {
namespace {

// The cloth's area, with the origin in its middle, so that a mirrored or turned drawing stays
// centred.
constexpr QRectF field(-450, -210, 900, 420);
// Starts at its stalk in the origin and points right, 70 long, so that turning it swings it about
// the stalk.
constexpr auto leaf = "M0 0Q26-24 70 0Q26 24 0 0Z";

// With the even-odd rule, a part enclosed by a second outline is left open. QColor::name gives no
// alpha, so an ink is painted opaque.
void fill(QPainter& painter, const QString& path, const QColor& ink)
{
    drawSvg(painter, QString("<path d='%1' fill='%2' fill-rule='evenodd'/>").arg(path, ink.name()));
}

void line(QPainter& painter, const QString& path, const QColor& ink, double width)
{
    drawSvg(painter, QString("<path d='%1' fill='none' stroke='%2' stroke-width='%3' stroke-linecap='round' "
                             "stroke-linejoin='round'/>")
                         .arg(path, ink.name(), QString::number(width)));
}

// Draws about its own origin: sized first, then turned, then moved to `at`. Positive degrees turn
// clockwise, as y points down. Calls can be nested, since the painter's state is saved around
// each.
void placed(QPainter& painter, QPointF at, double degrees, double scale, const Callback& draw)
{
    painter.save();
    painter.translate(at);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    draw();
    painter.restore();
}

void around(QPainter& painter, int count, const Callback& draw, double firstDegrees = 0)
{
    // Spreads the copies evenly over the full circle: 5 of them stand at 0, 72, 144, 216 and 288
    // degrees. Later copies lie over earlier ones. A count of 0 draws nothing.
    for (int index = 0; index < count; ++index)
        placed(painter, {}, firstDegrees + 360.0 * index / count, 1, draw);
}

/// Once as it is, and once turned over from left to right.
void mirrored(QPainter& painter, const Callback& draw)
{
    for (int side = 0; side < 2; ++side) {
        draw();
        // The second flip undoes the first, so the painter ends as it began without being saved.
        painter.scale(-1, 1);
    }
}

/// Over the whole cloth, about `pitch` apart, each turned and sized by chance.
void strewn(QPainter& painter, double pitch, const Callback& draw)
{
    Scatter scatter;
    // Goes one pitch beyond the field, so that the shifts leave no bare edge. A pitch of 84 gives
    // rows 0 to 5 and columns 0 to 11, 72 copies in all.
    for (int row = 0; row * pitch < field.height() + pitch; ++row) {
        for (int column = 0; column * pitch < field.width() + pitch; ++column) {
            // Odd rows are moved by half a pitch, like bricks, and chance adds up to a fifth of a
            // pitch either way, which hides the grid.
            const double x = (column + row % 2 * 0.5 + scatter.between(-0.2, 0.2)) * pitch;
            const double y = (row + scatter.between(-0.2, 0.2)) * pitch;
            // Drawn in a statement of its own: the order in which a call's arguments are evaluated
            // is not fixed, so two draws in one call could swap their values between compilers.
            const double degrees = scatter.between(0, 360);
            placed(painter, field.topLeft() + QPointF(x, y), degrees, scatter.between(0.7, 1.1), draw);
        }
    }
}

// A faint disc with a double rim, the ground for a motif in the middle. It hides what was strewn
// beneath it, so it comes after that.
void medallion(QPainter& painter, const Inks& inks)
{
    fillCircle(painter, {}, 160, inks.faint);
    strokeCircle(painter, {}, 160, inks.main, 3);
    strokeCircle(painter, {}, 168, inks.main, 1.2);
}

/// A branch of leaves to either side of the middle.
void sprays(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        line(painter, "M150 0H370", inks.main, 3);
        for (int pair = 0; pair < 4; ++pair) {
            // The leaves of a pair lean 42 degrees to either side of the stem. The pairs stand at
            // 165, 217, 269 and 321 and shrink from 0.95 to 0.56 towards the tip.
            for (const double degrees : {-42, 42})
                placed(painter, {165.0 + pair * 52, 0}, degrees, 0.95 - pair * 0.13,
                       [&] { fill(painter, leaf, inks.main); });
        }
    });
}

// A flower of five rings with five petals each, from the outside in, so that smaller rings lie on
// larger ones.
void bloom(QPainter& painter, const Inks& inks)
{
    for (int ring = 0; ring < 5; ++ring) {
        const auto petal = [&] {
            const QString outline = "M0 0C-96-50-64-138 0-128C64-138 96-50 0 0Z";
            fill(painter, outline, ring % 2 == 0 ? inks.main : inks.bright);
            // The outline in the colour of the cloth parts petals that overlap in the same ink.
            line(painter, outline, inks.cloth, 3);
        };
        // Each ring is 0.72 of the one before, so the last is about 0.27 of the first. The turn of
        // 38 degrees, about half the 72 between petals, puts each ring's petals over the gaps of
        // the last.
        placed(painter, {}, ring * 38, std::pow(0.72, ring), [&] { around(painter, 5, petal); });
    }
}

void skullFace(QPainter& painter, const Inks& inks)
{
    const QString head =
        "M0-120C-66-120-92-74-88-22Q-86 8-72 22Q-82 48-46 54V86Q0 110 46 86V54Q82 48 72 22Q86 8 88-22"
        "C92-74 66-120 0-120Z";
    // Stroked before the head is filled, so that its outer 6 units remain as a gap between the
    // skull and whatever lies behind it.
    line(painter, head, inks.cloth, 12);
    fill(painter, head, inks.bright);
    // Describes the right eye; the mirroring adds the left.
    mirrored(painter,
             [&] { fill(painter, "M12-14Q20-42 56-40Q72-30 64-4Q54 14 30 10Q12 4 12-14Z", inks.dark); });
    fill(painter, "M0 12L14 42Q6 48 0 42Q-6 48-14 42Z", inks.dark);
    line(painter, "M-42 70Q0 82 42 70M-28 60V88M-14 63V93M0 64V95M14 63V93M28 60V88", inks.dark, 3);
}

// A head in profile that looks left. The mane is painted first, and the head then covers the roots
// of its locks.
void horseHead(QPainter& painter, const Inks& inks)
{
    for (int lock = 0; lock < 8; ++lock) {
        // The locks follow the neck: from (8, -88) at -34 degrees for the first to about (85, 88)
        // at 29 degrees for the last.
        placed(painter, {8.0 + lock * 11, -88.0 + lock * lock * 1.6 + lock * 14}, -34 + lock * 9, 0.95,
               [&] { fill(painter, leaf, inks.main); });
    }
    fill(painter,
         "M-18-86L-14-122L8-92C64-74 94 10 88 118H-42C-36 70 6 48-6 4Q-26 22-58 24L-88 46Q-116 46-118 "
         "14L-62-58Q-46-82-18-86Z",
         inks.bright);
    fillCircle(painter, {-48, -44}, 6, inks.dark);
    fillCircle(painter, {-104, 16}, 4, inks.dark);
    line(painter, "M-104 36L-82 22M-6 4Q6-14-2-34", inks.dark, 2.5);
}

void gem(QPainter& painter, const Inks& inks)
{
    fill(painter, "M-76-96H76L136-30L0 126L-136-30Z", inks.main);
    // Three bright facets on the darker whole; the lines in the cloth's colour then trace the
    // edges between them.
    fill(painter, "M0-96L52-30H-52ZM-52-30L0 126L-136-30ZM76-96L136-30H52Z", inks.bright);
    line(painter, "M-136-30H136M-76-96L-52-30L0-96L52-30L76-96M-52-30L0 126L52-30", inks.cloth, 2.5);
}

void star(QPainter& painter, const QColor& ink)
{
    // The glyph's path is in the small units of an icon, which is why callers enlarge it for a big
    // star.
    fill(painter, glyph::star.path, ink);
}

} // namespace

void orange(QPainter& painter, const Inks& inks)
{
    // The stems start at 150, clear of the fruit, whose radius is 140.
    sprays(painter, inks);
    fillCircle(painter, {}, 140, inks.bright);
    fillCircle(painter, {}, 128, inks.faint);
    // Ten segments, 36 degrees apart. Each spans about 31 degrees and ends short of the inner
    // disc's edge of 128, which leaves the pith showing between them.
    around(painter, 10, [&] { fill(painter, "M14 0L104-29Q124-28 120 0Q124 28 104 29Z", inks.main); });
}

void rose(QPainter& painter, const Inks& inks)
{
    sprays(painter, inks);
    bloom(painter, inks);
}

void diamond(QPainter& painter, const Inks& inks)
{
    // Rays 15 degrees apart and less than 7 wide, so the cloth shows between them. At 480 long
    // they pass the sides of the field at 450.
    around(painter, 24, [&] { fill(painter, "M0 0L480-28V28Z", inks.faint); });
    gem(painter, inks);
    // Two small gems at 290 to either side, at 0.36 of the size of the middle one.
    mirrored(painter, [&] { placed(painter, {290, 0}, 0, 0.36, [&] { gem(painter, inks); }); });
}

void soccer(QPainter& painter, const Inks& inks)
{
    // The field is 12 strips of 75 wide, and every second one is mown lighter. They are taller
    // than the field, so none ends inside it.
    for (int stripe = 0; stripe < 12; stripe += 2)
        painter.fillRect(QRectF(field.left() + stripe * 75, -240, 75, 480), inks.faint);
    const QColor chalk = mixed(inks.bright, Qt::white, 0.25);
    mirrored(painter, [&] {
        // The right half of the pitch: touchlines and halfway line, penalty area, goal area and
        // the arc before it. The halfway line lies on the axis, so its mirror image falls on
        // itself.
        line(painter, "M0-186H426V186H0ZM426-104H306V104H426M426-50H382V50H426M306-42A56 56 0 0 0 306 42",
             chalk, 3);
    });
    strokeCircle(painter, {}, 84, chalk, 3);
    fillCircle(painter, {}, 56, chalk);
    fill(painter, "M0-21L20-6.5L12 17H-12L-20-6.5Z", inks.dark);
    // The five seams start at the corners of the pentagon, which are 72 degrees apart, and each
    // ends in a dark patch at the ball's edge.
    around(painter, 5, [&] {
        line(painter, "M0-21V-38", inks.dark, 2);
        fill(painter, "M0-38L-17-48L-14-54Q0-58 14-54L17-48Z", inks.dark);
    });
}

void skull(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        // One bone tilted by 26 degrees; its mirror image makes the cross. The face comes
        // afterwards and covers the crossing.
        placed(painter, {0, 20}, 26, 1, [&] {
            line(painter, "M-220 0H220", inks.main, 24);
            // Two knuckles at each end, set 14 above and below the shaft, give the bone its forked
            // ends.
            for (const QPointF knuckle : {QPointF(-228, -14), {-228, 14}, {228, -14}, {228, 14}})
                fillCircle(painter, knuckle, 19, inks.main);
        });
    });
    skullFace(painter, inks);
}

void skullAndGuns(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        // Placed 180 to the side, so that the gun and its mirror image point away from the skull
        // that covers their inner parts.
        placed(painter, {180, 6}, -14, 1, [&] {
            fill(painter,
                 "M-30-26L-38-44L-24-40L-14-30H50V-24H176V-32H186V-8H50V14H6Q-10 30-8 76H-56Q-58 10-30-26Z",
                 inks.main);
            line(painter, "M6 14Q8 42 32 36Q44 30 42 14M22 14Q20 22 24 27", inks.main, 4);
            line(painter, "M4-18H42M4-7H42M4 4H42", inks.dark, 3);
        });
    });
    skullFace(painter, inks);
}

void horse(QPainter& painter, const Inks& inks)
{
    medallion(painter, inks);
    horseHead(painter, inks);
    // A horseshoe to either side, open at the top and centred on 296, well outside the medallion's
    // rim of 168.
    mirrored(painter, [&] { line(painter, "M272-44C232 20 256 54 296 54S360 20 320-44", inks.main, 16); });
}

void unicorn(QPainter& painter, const Inks& inks)
{
    strewn(painter, 84, [&] { star(painter, inks.faint); });
    medallion(painter, inks);
    // Head and horn share one placement, so the horn stays on the forehead when the head is moved
    // or sized.
    placed(painter, {6, 16}, 0, 0.92, [&] {
        horseHead(painter, inks);
        fill(painter, "M-54-68L-98-150L-34-82Z", inks.bright);
    });
}

void dragon(QPainter& painter, const Inks& inks)
{
    // The line of the body, from the neck at the left to the tip of the tail at the right. Legs
    // and scales are placed by their share of its length, so they follow when the curve is
    // changed.
    QPainterPath spine({-230, -30});
    spine.cubicTo(-120, -40, -150, 130, -40, 110);
    spine.cubicTo(60, 90, 20, -120, 130, -110);
    spine.cubicTo(240, -100, 200, 90, 290, 80);
    spine.cubicTo(350, 70, 340, -10, 390, -40);
    // The legs come before the body, which then covers where they join it.
    for (const double share : {0.2, 0.33, 0.62, 0.76}) {
        placed(painter, spine.pointAtPercent(share),
               share < 0.3   ? 40
               : share < 0.7 ? -24
                             : 20,
               1,
               [&] { line(painter, "M0 0L14 44L-8 68M-8 68L-30 66M-8 68L-22 86M-8 68L2 88", inks.main, 9); });
    }
    // From the tail to the head, so that each scale overlaps the last.
    constexpr int scales = 70;
    for (int index = scales; index >= 0; --index) {
        const double share = static_cast<double>(index) / scales;
        // The angle is negated because QPainterPath measures it counter-clockwise while the
        // painter turns clockwise. The size falls from 1.1 at the head, where the share is 0, to
        // 0.38 at the tail, slowly at first.
        placed(painter, spine.pointAtPercent(share), -spine.angleAtPercent(share), 1.1 - share * share * 0.72,
               [&] {
                   // A fin on every second scale, painted before its discs so that they cover its
                   // foot.
                   if (index % 2 == 0)
                       fill(painter, "M-12-20L14-48L12-20Z", inks.bright);
                   fillCircle(painter, {}, 27, inks.bright);
                   // Smaller by 2 and moved 2 towards the head, so the bright disc shows as a
                   // crescent up to 4 wide on the side of the tail.
                   fillCircle(painter, {-2, 0}, 25, inks.main);
               });
    }
    placed(painter, {-250, -40}, 0, 1.15, [&] {
        line(painter, "M6-26Q30-66 72-72M34-56L36-80M-10-28Q4-70 30-92", inks.main, 7);
        // The mane fans out behind the head and is painted first, as the head covers its roots.
        for (const double degrees : {-20, 10, 40, 70})
            placed(painter, {6, 4}, degrees, 0.9, [&] { fill(painter, leaf, inks.bright); });
        fill(painter,
             "M30-12Q10-44-28-30L-44-18L-82-22Q-96-34-104-16L-100 0L-92 12L-86 2L-34 8L-76 28L-84 20L-88 "
             "40Q-10 52 30 22Z",
             inks.bright);
        fill(painter, "M-34-14L-10-22Q-14-6-34-14Z", inks.dark);
        line(painter, "M-92-18Q-128-50-104-70M-90-10Q-140 0-128 44", inks.bright, 3);
    });
}

void phoenix(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        for (int feather = 0; feather < 9; ++feather) {
            // The nine feathers of a wing open from -31 to 29 degrees while their size falls from
            // 4.3 to about 1.6, so the longest is at the top.
            placed(painter, {14, -6.0 + feather * 3}, -31 + feather * 7.5, 4.3 - feather * 0.34, [&] {
                const QString outline = "M0 0Q34 7 70-4Q40 14 0 3Z";
                fill(painter, outline, feather % 2 == 0 ? inks.bright : inks.main);
            });
        }
        // Three tail plumes, the outermost first. They start near the body's lower end, which is
        // painted afterwards and hides the joins.
        fill(painter, "M0 50C20 130 110 84 190 128Q222 146 262 132Q226 176 178 146C110 104 10 150 0 50Z",
             inks.main);
        fill(painter, "M0 50C8 140 70 120 110 150Q130 166 156 164Q120 190 94 164C60 134 0 160 0 50Z",
             inks.bright);
        fill(painter, "M0 60C0 140 44 140 52 182C10 170-4 140 0 60Z", inks.main);
    });
    fill(painter,
         "M0 96C-40 30-34-16-12-50Q-4-68-18-80L-46-84L-20-98Q4-118 18-92Q22-70 22-48C38-10 36 30 0 96Z",
         inks.bright);
    line(painter, "M0-104Q6-134 30-138M6-102Q24-122 44-116", inks.bright, 4);
    fillCircle(painter, {-8, -92}, 3.5, inks.dark);
}

void stars(QPainter& painter, const Inks& inks)
{
    strewn(painter, 76, [&] { star(painter, inks.main); });
    medallion(painter, inks);
    // The smaller star on the same centre leaves the bright one showing as a border.
    placed(painter, {0, 2}, 0, 12.5, [&] { star(painter, inks.bright); });
    placed(painter, {0, 2}, 0, 8, [&] { star(painter, inks.main); });
}

void swords(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        // One sword, its point to the right and raised by 24 degrees; the mirror image crosses it
        // in the middle.
        placed(painter, {}, -24, 1, [&] {
            fill(painter, "M-190-15H290L340 0L290 15H-190Z", inks.main);
            // Just the upper half of the blade, down to its middle line, which gives it a lit and
            // a shaded side.
            fill(painter, "M-190-15H290L340 0H-190Z", inks.bright);
            line(painter, "M-186-48Q-204 0-186 48M-200 0H-270", inks.bright, 15);
            fillCircle(painter, {-282, 0}, 16, inks.bright);
        });
    });
    const QString shield = "M0-92Q36-70 76-74C82 16 48 70 0 98C-48 70-82 16-76-74Q-36-70 0-92Z";
    // Painted over the crossing of the blades. The same outline is then stroked together with a
    // cross in one path.
    fill(painter, shield, inks.dark);
    line(painter, shield + "M0-50V54M-40-14H40", inks.bright, 8);
}

void showman(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        // A beam of light from the upper corner, widening towards the bottom; it and its mirror
        // image cross in the middle.
        fill(painter, "M450-240L-120 210H220Z", inks.faint);
        for (const QPointF place : {QPointF(190, -80), {270, 10}, {190, 96}})
            placed(painter, place, 12, 2.4, [&] { star(painter, inks.main); });
    });
    // Hat and band share one tilt. The bow tie below is outside the placement and stays level.
    placed(painter, {0, -10}, -10, 1, [&] {
        fill(painter, "M-70-116Q0-136 70-116L58 28Q96 22 122 8Q116 62 0 62T-122 8Q-96 22-58 28Z",
             inks.bright);
        fill(painter, "M-61-6Q0 10 61-6L58 26Q0 42-58 26Z", inks.dark);
    });
    fill(painter, "M0 110L-56 84V140L0 114L56 140V84Z", inks.bright);
    fillCircle(painter, {0, 112}, 12, inks.main);
}

void champion(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        for (int index = 0; index < 9; ++index) {
            // Goes up the right branch of a wreath, from 80 degrees near the bottom to -48 at the
            // upper right.
            const double degrees = 80 - index * 16.0;
            for (const double spread : {-62, -118}) {
                // fromPolar measures counter-clockwise, so the angle is negated to match the
                // painter's. The branch climbs along degrees - 90, and the spreads of -62 and -118
                // lean the two leaves 28 to either side of that.
                placed(painter, QLineF::fromPolar(150, -degrees).p2(), degrees + spread, 0.7,
                       [&] { fill(painter, leaf, inks.main); });
            }
        }
    });
    drawGlyph(painter, glyph::trophy, {0, -10}, 180, inks.bright);
}

void porcelain(QPainter& painter, const Inks& inks)
{
    mirrored(painter, [&] {
        // Flipping as well as mirroring turns one quarter of the ornament into four.
        for (const double flip : {-1, 1}) {
            // A placement without any move or turn, used to save the painter around the flip
            // below.
            placed(painter, {}, 0, 1, [&] {
                painter.scale(1, flip);
                line(painter,
                     "M168 0C210 0 200 120 280 120C340 120 340 44 288 50C260 56 268 90 290 84M320 104C380 "
                     "150 420 70 380 40",
                     inks.bright, 4);
                placed(painter, {376, 32}, 0, 0.2, [&] { bloom(painter, inks); });
                placed(painter, {222, 86}, 120, 0.7, [&] { fill(painter, leaf, inks.main); });
            });
        }
    });
    fillCircle(painter, {}, 166, inks.bright);
    // A meander of 28 pieces between the radii of 138 and 158. It fits the bright ring that
    // remains between the outer disc of 166 and the inner one of 130.
    around(painter, 28, [&] { line(painter, "M138-12H158V10H144V-3H151", inks.dark, 2.5); });
    fillCircle(painter, {}, 130, inks.cloth);
    placed(painter, {}, 0, 0.9, [&] { bloom(painter, inks); });
}

void leopard(QPainter& painter, const Inks& inks)
{
    // Large, ragged and faint, so that none is taken for a ball.
    const QColor spot = mixed(inks.cloth, inks.dark, 0.6);
    strewn(painter, 80, [&] {
        // The faint middle of the spot, which the broken dark ring then surrounds.
        fill(painter, "M-26-4Q-16-22 8-17Q30-8 22 10Q-8 26-26-4Z", inks.faint);
        fill(painter,
             "M-33 2Q-34-20-8-26Q4-22-6-15Q-20-14-22-2Q-27 8-33 2ZM8-24Q30-24 34-2Q30 8 23 0Q20-12 8-15Q2-20 "
             "8-24Z"
             "M24 12Q14 28-12 23Q-28 16-18 11Q0 17 15 8Q24 5 24 12Z",
             spot);
    });
}

void waves(QPainter& painter, const Inks& inks)
{
    // Rows from the top down, 30 apart, with odd rows moved by half of the 110 between centres.
    // Both directions run past the field, so the pattern has no visible end.
    for (int row = 0; row < 17; ++row) {
        for (int column = -5; column <= 5; ++column) {
            const QPointF centre(column * 110 + row % 2 * 55, field.top() + row * 30);
            // Covers the lower part of the circles in the rows above, which leaves overlapping
            // scales. The radius of 56 is just over half the spacing of 110, so neighbours in a
            // row meet without a gap.
            fillCircle(painter, centre, 56, inks.cloth);
            for (const double radius : {54, 40, 26})
                strokeCircle(painter, centre, radius, radius > 50 ? inks.main : inks.faint, 3);
        }
    }
}

void leaves(QPainter& painter, const Inks& inks)
{
    strewn(painter, 92, [&] {
        fill(painter, leaf, inks.main);
        // The midrib, in the cloth's colour; it begins 10 before the leaf, where it cannot be seen
        // against the cloth.
        line(painter, "M-10 0H56", inks.cloth, 1.6);
    });
}

void crystals(QPainter& painter, const Inks& inks)
{
    const auto cluster = [&] {
        // Outer crystals first and the tallest, upright one last, so that it stands in front. They
        // share one foot at (0, 120) and fan out from there.
        for (const auto& [degrees, size] :
             {std::pair{-58, 0.6}, {56, 0.66}, {-28, 0.85}, {27, 0.8}, {0, 1.1}}) {
            placed(painter, {0, 120}, degrees, size, [&] {
                fill(painter, "M-14 0L-34-190L0-240L34-190L14 0Z", inks.main);
                // The left part of the same outline, painted brighter as the facet that catches
                // the light.
                fill(painter, "M-14 0L-34-190L0-240L-4-180Z", inks.bright);
                line(painter, "M-14 0L-34-190L0-240L34-190L14 0", inks.dark, 2);
            });
        }
    };
    cluster();
    // The same cluster at 0.45 of its size on either side, clear of the large one.
    mirrored(painter, [&] { placed(painter, {290, 20}, 0, 0.45, cluster); });
}

} // namespace brix::prints
