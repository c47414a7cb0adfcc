/*
 * Plays a burst of glow, ring and sparks once over 0.55 seconds: the tween started by the
 * constructor feeds m_progress, redraws at each step and removes the clip at the end.
 */
#include "play/table/EffPocketed.h"

#include "art/Paint.h"

namespace brix {
namespace {

constexpr double reach = 56;
constexpr double seconds = 0.55;
constexpr int sparks = 12;

} // namespace

EffPocketed::EffPocketed(Clip& parent)
    : Canvas(parent, centredBox(2 * reach, 2 * reach), [this](QPainter& painter) { draw(painter); })
{
    tween(seconds)
        .each([this](double progress) {
            m_progress = progress;
            redraw();
        })
        .then([this] { remove(); });
}

void EffPocketed::draw(QPainter& painter) const
{
    const double left = 1 - m_progress;
    const QColor light = rgb(0xffe9a8, left);
    drawGlow(painter, {}, reach * (0.5 + 0.4 * m_progress), faded(palette::brass, 0.8 * left));
    strokeCircle(painter, {}, reach * (0.25 + 0.45 * m_progress), light, 0.5 + 3 * left);
    painter.setBrush(light);
    for (int spark = 0; spark < sparks; ++spark) {
        // At full progress odd sparks end at 0.82 of the reach and even ones at 0.98, about 55 of
        // 56 units, so none leaves the box.
        const double tip = reach * (0.4 + (spark % 2 ? 0.42 : 0.58) * m_progress);
        const double tail = tip - 4 - 9 * left;
        painter.drawConvexPolygon(QPolygonF{{tail, 0}, {tip - 3, -1.6}, {tip, 0}, {tip - 3, 1.6}});
        painter.rotate(360.0 / sparks);
    }
}

} // namespace brix
