/*
 * Paints a power gauge in three layers: a rounded well, a filling as wide as the fraction, and
 * three marks at the quarters. A new fraction causes a redraw only if it differs from the last.
 */
#include "play/table/PowerBar.h"

#include "art/Paint.h"

namespace brix {

// The box of the well is larger than the filling by 0.6 of its height both ways: a filling of 200
// by 10 lies in a well of 206 by 16, with a rim of 3 all round.
PowerBar::PowerBar(Clip& parent, QSizeF full)
    : Picture(parent, centredBox(full.width() + full.height() * 0.6, full.height() * 1.6))
    , m_full(centredBox(full.width(), full.height()))
{}

void PowerBar::setFraction(double fraction)
{
    if (std::exchange(m_fraction, fraction) != fraction)
        redraw();
}

void PowerBar::draw(QPainter& painter)
{
    fillRounded(painter, box(), box().height() / 2, faded(palette::well, 0.88));
    strokeRounded(painter, box(), box().height() / 2, faded(palette::brass, 0.6), 1);

    const QRectF filled(m_full.topLeft(), QSizeF(m_full.width() * m_fraction, m_full.height()));
    const double radius = m_full.height() / 2;
    const QGradientStops heat = {
        {0, rgb(0x3be28a)}, {0.5, rgb(0xf5d046)}, {0.78, palette::power}, {1, palette::warning}};
    // The gradient spans the full bar and not the filled part, so a colour belongs to a place: at
    // half power the right end is yellow and no red shows.
    fillRounded(painter, filled, radius, horizontalGradient(m_full, heat));
    fillRounded(
        painter, filled, radius,
        verticalGradient(m_full, {{0, rgb(0xffffff, 0.45)}, {0.5, rgb(0xffffff, 0)}, {1, rgb(0, 0.2)}}));

    for (const double quarter : {-0.25, 0.0, 0.25}) {
        painter.fillRect(QRectF(quarter * m_full.width() - 0.5, m_full.top(), 1, m_full.height()),
                         rgb(0xffffff, 0.3));
    }
}

} // namespace brix
