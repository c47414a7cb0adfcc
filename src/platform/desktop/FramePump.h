#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace brix {

class Clock;

/// Ticks a clock sixty times a second of real time, whatever the monitor's own rate.
class FramePump {
public:
    explicit FramePump(Clock& clock);

    /// When the frame after one that was due at `dueMs` and ran at `nowMs` is due. A little lateness is
    /// made up, so that the rate holds; a stall is not.
    static double nextDueMs(double dueMs, double nowMs);

private:
    void runFrame();
    double nowMs() const;

    Clock& m_clock;
    QElapsedTimer m_sinceStart;
    QTimer m_wakeUp;
    double m_lastFrameMs = 0;
    double m_dueMs = 0;
};

} // namespace brix
