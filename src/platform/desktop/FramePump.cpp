/*
 * Runs a `Clock` from a single-shot timer, which each frame starts again for the next due time.
 * Elapsed time comes from a monotonic timer, while the date is read anew in each frame.
 */
#include "platform/desktop/FramePump.h"

#include "platform/Clock.h"

#include <QDateTime>

#include <cmath>

namespace brix {

FramePump::FramePump(Clock& clock)
    : m_clock(clock)
{
    m_clock.setDeviceTime(QDateTime::currentMSecsSinceEpoch());
    m_sinceStart.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] { runFrame(); });
    m_wakeUp.start(0);
}

double FramePump::nextDueMs(double dueMs, double nowMs)
{
    // With frames of about 16.7 ms, one due at 100 that runs at 105 is followed by one at 116.7.
    // One that runs at 130 has stalled, and the next is due at 146.7.
    const bool stalled = nowMs - dueMs > Clock::frameMs;
    return (stalled ? nowMs : dueMs) + Clock::frameMs;
}

void FramePump::runFrame()
{
    const double startMs = nowMs();
    const double elapsedMs = startMs - std::exchange(m_lastFrameMs, startMs);
    m_clock.setDeviceTime(QDateTime::currentMSecsSinceEpoch() - std::llround(elapsedMs));
    m_clock.tick(elapsedMs);

    m_dueMs = nextDueMs(m_dueMs, startMs);
    // A due time that has already passed gives a wait of 0.
    m_wakeUp.start(std::max(0, static_cast<int>(std::lround(m_dueMs - nowMs()))));
}

double FramePump::nowMs() const
{
    return static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e6;
}

} // namespace brix
