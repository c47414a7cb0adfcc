/*
 * Watches one widget through an event filter and tallies its paint events and their area, until a
 * test reads or takes the total.
 */
#pragma once

#include <QPaintEvent>
#include <QWidget>

#include <utility>

namespace brix::test {

/// Adds up the paints of a widget and the pixels that they repaint.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& surface) { surface.installEventFilter(this); }

    int paints() const { return m_paints; }
    double pixels() const { return m_pixels; }
    double takePixels() { return std::exchange(m_pixels, 0); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++m_paints;
            // Summed by rectangle, not by bounding box: two separate 10 by 10 patches add 200,
            // however far apart they are.
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                m_pixels += static_cast<double>(rect.width()) * rect.height();
        }
        // False passes the event on, so the widget still paints.
        return false;
    }

    int m_paints = 0;
    double m_pixels = 0;
};

} // namespace brix::test
