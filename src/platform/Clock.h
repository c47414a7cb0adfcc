#pragma once

#include "platform/Callback.h"

#include <map>
#include <memory>

namespace brix {

/// A handle on a running timer. Dropping the handle leaves the timer running.
class Timer {
public:
    void stop();
    bool isActive() const;

private:
    friend class Clock;
    struct Entry;
    std::weak_ptr<Entry> m_entry;
};

/// The game's one source of time: frames, timers, run time and device time. It moves only when it is
/// ticked, by `FramePump` in the real game and by hand in tests.
class Clock final : public QObject {
    Q_OBJECT

public:
    static constexpr int frameRate = 60;
    static constexpr double frameMs = 1000.0 / frameRate;

    /// Milliseconds since the application started, as of the current frame.
    qint64 runTime() const;
    /// Milliseconds since the epoch by the device's clock, which its owner may set at any time.
    qint64 deviceTime() const { return m_deviceTimeAtStart + runTime(); }
    void setDeviceTime(qint64 now) { m_deviceTimeAtStart = now - runTime(); }

    /// Runs `callback` on the first frame at least `ms` from now, unless `context` is gone by then.
    Timer after(double ms, const QObject* context, Callback callback);
    /// Runs `callback` every `ms` while `context` lives. Beats missed in a stall are dropped.
    Timer every(double ms, const QObject* context, Callback callback);
    /// Runs `callback` on the next frame.
    void post(const QObject* context, Callback callback) { after(0, context, std::move(callback)); }

    /// Lets `elapsedMs` pass, fires the timers that are due and runs one frame.
    void tick(double elapsedMs = frameMs);
    /// How long the timers fired by the current tick took to run, by the wall clock.
    qint64 timersSpentNs() const { return m_timersSpentNs; }

signals:
    void frame();

private:
    Timer start(double ms, bool repeats, const QObject* context, Callback callback);

    double m_runTimeMs = 0;
    qint64 m_timersSpentNs = 0;
    qint64 m_deviceTimeAtStart = 0;
    std::multimap<double, std::shared_ptr<Timer::Entry>> m_timersByDueTime;
};

} // namespace brix
