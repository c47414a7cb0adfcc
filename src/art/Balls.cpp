/*
 * Chooses the colours of snooker and pool balls and paints them as lit spheres. A ball is built in
 * layers: shadow, flat disc or stripe, number, then shading and highlight over it all. BallPicture
 * wraps these steps in a Picture that can change its look.
 */
#include "art/Balls.h"

#include "art/Paint.h"

#include <QPainterPath>

#include <array>

namespace brix {

// The value is the index into the colours and is clamped first, so that 9 gives the black of 7 and
// -1 the ivory of 0.
BallLook snookerBall(int value)
{
    // The green is lighter than any cloth, so that it reads on all of them.
    constexpr std::array colors{ballIvory,     rgb(0xd21f26), rgb(0xf3c521), rgb(0x35d47a),
                                rgb(0x8a4d22), rgb(0x1e5fd8), rgb(0xf48fb1), rgb(0x17181c)};
    return {colors.at(static_cast<std::size_t>(std::clamp(value, 0, 7)))};
}

BallLook poolBall(int number)
{
    constexpr std::array colors{ballIvory,     rgb(0xf3b814), rgb(0x1e5fd8), rgb(0xd21f26), rgb(0x6a2fb0),
                                rgb(0xf2761b), rgb(0x12994a), rgb(0x85202a), rgb(0x17181c)};
    number = std::clamp(number, 0, 15);
    const bool striped = number > 8;
    // The stripes reuse the solid colours: 9 takes the yellow of 1 and 15 the maroon of 7, while 8
    // stays solid black.
    return {colors.at(static_cast<std::size_t>(striped ? number - 8 : number)), number, striped};
}

void drawBallShadow(QPainter& painter, QPointF centre, double radius)
{
    // The light comes from the upper left, so the shadow falls to the lower right. For a radius of
    // 20 it is moved by (4.4, 6) and is 26 in radius.
    const QPointF cast = centre + QPointF(0.22, 0.3) * radius;
    const QGradientStops fade = {{0.5, rgb(0x000000, 0.5)}, {1, rgb(0x000000, 0)}};
    fillCircle(painter, cast, radius * 1.3, radialGradient(cast, radius * 1.3, fade));
}

void drawBallLight(QPainter& painter, QPointF centre, double radius)
{
    const QGradientStops shading = {{0, rgb(0xffffff, 0.32)},
                                    {0.35, rgb(0xffffff, 0)},
                                    {0.55, rgb(0x000000, 0.04)},
                                    {1, rgb(0x000000, 0.58)}};
    // The gradient's centre lies up and to the left, and its radius of 1.5 reaches past the far
    // edge, so the lower right is darkest without turning black.
    fillCircle(painter, centre, radius,
               radialGradient(centre - QPointF(0.28, 0.36) * radius, radius * 1.5, shading));

    // The highlight is a round glow squashed to 0.68 of its height and tilted; the saved state
    // keeps that from the next drawing.
    painter.save();
    painter.translate(centre - QPointF(0.33, 0.46) * radius);
    painter.rotate(-30);
    painter.scale(1, 0.68);
    drawGlow(painter, {}, radius * 0.36, Qt::white);
    painter.restore();
}

void drawBall(QPainter& painter, const BallLook& look, QPointF centre, double radius)
{
    if (look.striped) {
        const QRectF ball = centredBox(2 * radius, 2 * radius).translated(centre);
        // Each pair of close stops makes a colour edge that is slightly soft. On a ball 40 high
        // the band runs from about 8 to 32, with ivory caps above and below.
        const QGradientStops band = {
            {0.195, ballIvory}, {0.205, look.color}, {0.795, look.color}, {0.805, ballIvory}};
        fillCircle(painter, centre, radius, verticalGradient(ball, band));
    } else {
        fillCircle(painter, centre, radius, look.color);
    }
    if (look.number > 0) {
        fillCircle(painter, centre, radius * 0.48, ballIvory);
        // Two digits are set smaller so that they still fit the disc.
        drawCentredText(painter, centre, QString::number(look.number),
                        radius * (look.number > 9 ? 0.6 : 0.72), rgb(0x15171c));
    }
    // Comes last, so that the number is shaded along with the ball.
    drawBallLight(painter, centre, radius);
}

BallPicture::BallPicture(Clip& parent, const BallLook& look, double radius)
    : Picture(parent, centredBox(2 * radius, 2 * radius))
{
    // The shadow reaches 0.3 + 1.3 = 1.6 radii below the centre, 0.6 beyond the box; the overhang
    // leaves room for that.
    setOverhang(radius * 0.65);
    setLook(look);
}

void BallPicture::setLook(const BallLook& look)
{
    // Holds copies of the look and the radius, so it does not depend on the caller's BallLook
    // staying alive.
    const auto drawWithShadow = [look, radius = box().width() / 2](QPainter& painter) {
        drawBallShadow(painter, {}, radius);
        drawBall(painter, look, {}, radius);
    };
    setDrawing(drawWithShadow, "ball " + look.color.name() + QString::number(look.number));
}

} // namespace brix
