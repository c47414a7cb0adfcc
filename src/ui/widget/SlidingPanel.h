#pragma once

#include "ui/widget/Taps.h"

namespace brix {

/// A panel on the interface layer, at the interface scale, that slides in from an edge of the screen.
class SlidingPanel : public Clip {
    Q_OBJECT

public:
    void show();
    void hide();
    /// Slides out for good. Only the first call counts.
    virtual void deleteMe();
    bool isLeaving() const { return m_leaving; }

signals:
    /// It has slid in, at first or after `show`.
    void complete();
    /// It has slid out after `deleteMe`.
    void gone();

protected:
    explicit SlidingPanel(Services& services, double slideSeconds = 0.3, double slideDelay = 0.01);

    Services& services() const { return m_services; }
    /// Releases on the panel run these, unless it is sliding or leaving.
    Taps& taps() { return m_taps; }

    /// Starts at `outside` and slides to `inside`, both in stage units.
    void slideIn(QPointF outside, QPointF inside);
    /// From now on presses on the panel go no further.
    void keepPresses();

private:
    Tween& slideTo(QPointF place);

    Services& m_services;
    Taps m_taps{m_services};
    double m_slideSeconds;
    double m_slideDelay;
    QPointF m_outside;
    QPointF m_inside;
    bool m_leaving = false;
};

} // namespace brix
