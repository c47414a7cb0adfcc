/*
 * Draws the hand that holds the cue ball and marks the area where the ball may be put down. The
 * two live on different clips: the hand is this picture itself, while the area is a separate
 * picture added to the cloth. `mirror` copies the cue ball's state to the hand on each call, but
 * rebuilds the area only when its kind changes.
 */
#include "play/table/InHandView.h"

#include "art/Paint.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

/// A white glove, its forefinger's tip on the origin.
constexpr auto glove =
    "<g stroke='#1b2636' stroke-width='1.2' stroke-linejoin='round' stroke-linecap='round'>"
    "<path fill='#fdfbf4' d='M-3 3C-3-1 3-1 3 3V12C3 9 9 9 9 13C9 10.5 14.5 10.5 14.5 14.5C14.5 12.5 "
    "19.5 12.5 19.5 16.5V24C19.5 29 17 31 16.5 34H1C-1 30-6 26-10 20C-12 16-7.5 14.5-3 20.5Z'/>"
    "<path fill='none' d='M3 12V18M9 13V18.5M14.5 14.5V19'/>"
    "<path fill='#f2c45a' d='M0 34H17.5V39H0Z'/></g>";

QPainterPath outlineOf(PlaceArea area)
{
    QPainterPath outline;
    // The arc starts at the top of the circle and sweeps 180 degrees counterclockwise, through the
    // left to the bottom. Closing the subpath draws the straight side of the D.
    if (area == PlaceArea::D) {
        const double width = 2 * snookerD.radius;
        const QRectF circle = centredBox(width, width).translated(toPoint(snookerD.centre));
        outline.arcMoveTo(circle, 90);
        outline.arcTo(circle, 90, 180);
        outline.closeSubpath();
    } else {
        // Any area but D and Break gets the foul box, None too, so `mirror` returns before asking
        // for an outline of None.
        const Box& box = area == PlaceArea::Break ? poolBreakArea : poolFoulArea;
        outline.addRoundedRect(QRectF(toPoint(box.topLeft), toPoint(box.bottomRight)), 3, 3);
    }
    return outline;
}

} // namespace

InHandView::InHandView(Clip& parent, Clip& cloth, double ballRadius)
    : Picture(parent, {-30, -30, 84, 86})
    , m_cloth(cloth)
    , m_ballRadius(ballRadius)
{
    setSubPixel();
}

void InHandView::mirror(const BallWhite& cueBall, PlaceArea area)
{
    setVisible(cueBall.inHand());
    setPos(toPoint(cueBall.position()));
    setOpacity(cueBall.alpha());

    // The new area is stored while the old one is compared. `m_area` starts as None, so a first
    // call with None changes nothing.
    if (std::exchange(m_area, area) == area)
        return;
    // The old marking goes before the test for None, so that a change to None leaves the cloth
    // bare.
    m_cloth.removeParts();
    if (area == PlaceArea::None)
        return;
    const QPainterPath outline = outlineOf(area);
    const auto drawArea = [outline](QPainter& painter) {
        painter.fillPath(outline, rgb(0xffffff, 0.11));
        QPen dashes = roundPen(rgb(0xffffff, 0.75), 1.6);
        dashes.setDashPattern({4, 4});
        painter.strokePath(outline, dashes);
    };
    m_cloth.add<Picture>("placeBG", outline.boundingRect(), drawArea)->setOverhang(2);
}

void InHandView::draw(QPainter& painter)
{
    const double ring = m_ballRadius + 5;
    strokeCircle(painter, {}, ring, rgb(0xffffff, 0.55), 1.2);
    painter.setBrush(palette::brass);
    painter.setPen(roundPen(rgb(0x000000, 0.35), 0.8));
    // Four quarter turns bring the painter back to where it began, so the glove below is not
    // turned by the arrows.
    for (int arrow = 0; arrow < 4; ++arrow) {
        painter.drawConvexPolygon(QPolygonF{{ring + 3, -5}, {ring + 10, 0}, {ring + 3, 5}});
        painter.rotate(90);
    }
    // The fingertip is the glove's origin. Moving before turning keeps it the pivot: for a radius
    // of 10 it rests at (4.5, 4.5), inside the ball, whatever the angle.
    painter.translate(m_ballRadius * 0.45, m_ballRadius * 0.45);
    painter.rotate(-32);
    drawSvg(painter, glove);
}

} // namespace brix
