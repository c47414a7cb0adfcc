/*
 * Draws the spin ball, its mark and the power button as plain functions that size everything from
 * the given radius.
 */
#include "art/ShotControls.h"

#include "art/Balls.h"
#include "art/Paint.h"

namespace brix {

void drawSpinBall(QPainter& painter, double radius)
{
    drawBall(painter, {Qt::white}, {}, radius);
    // The lines never get thinner than one unit: radius 40 gives 1, radius 160 gives 2.
    const double width = std::max(1.0, radius / 80);
    painter.fillRect(centredBox(1.8 * radius, width), rgb(0x000000, 0.2));
    painter.fillRect(centredBox(width, 1.8 * radius), rgb(0x000000, 0.2));
}

void drawSpinMark(QPainter& painter, QPointF centre, double radius)
{
    fillCircle(painter, centre, radius,
               radialGradient(centre, radius, {{0, rgb(0xff3b42)}, {1, rgb(0xd0101a)}}));
}

void drawPowerButton(QPainter& painter, double radius)
{
    painter.save();
    // The numbers below are laid out for a radius of 44, so a radius of 88 doubles them all.
    painter.scale(radius / 44, radius / 44);
    fillCircle(painter, {0, 3}, 44, rgb(0xa86c10));
    fillCircle(painter, {}, 44, verticalGradient(centredBox(88, 88), rgb(0xfff0a8), rgb(0xffb01f)));
    strokeCircle(painter, {}, 37, rgb(0xffffff, 0.7), 1.5);
    drawSvg(painter, "<path d='M4-24L-13 4H-2L-5 24 13-5H2Z' fill='#2a1c05'/>");
    painter.restore();
}

} // namespace brix
