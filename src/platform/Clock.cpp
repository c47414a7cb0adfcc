/*
 * Runs timers on game time, which moves only when tick() is called. Timer handles and the clock
 * share an entry, and an entry whose context is null counts as stopped, whether stop() cleared it
 * or the object died. tick() advances the time, runs what is due and then raises frame().
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

#include <vector>

namespace brix {
namespace {

/// Sixty frames add up to a hair less than a second; without this a 1000 ms timer would take 61.
constexpr double roundingMs = 1e-4;

} // namespace

struct Timer::Entry {
    QPointer<const QObject> context;
    Callback callback;
    double intervalMs;
    bool repeats;
};

void Timer::stop()
{
    // The entry stays in the clock's queue until its due time, when tick() skips it.
    if (const auto entry = m_entry.lock())
        entry->context.clear();
}

bool Timer::isActive() const
{
    const auto entry = m_entry.lock();
    return entry && entry->context;
}

qint64 Clock::runTime() const
{
    // Without the allowance, a sum of 999.99999 would be cut to 999.
    return static_cast<qint64>(m_runTimeMs + roundingMs);
}

Timer Clock::after(double ms, const QObject* context, Callback callback)
{
    return start(ms, false, context, std::move(callback));
}

Timer Clock::every(double ms, const QObject* context, Callback callback)
{
    return start(ms, true, context, std::move(callback));
}

Timer Clock::start(double ms, bool repeats, const QObject* context, Callback callback)
{
    auto entry = std::make_shared<Timer::Entry>(context, std::move(callback), ms, repeats);
    Timer timer;
    timer.m_entry = entry;
    m_timersByDueTime.emplace(m_runTimeMs + ms, std::move(entry));
    return timer;
}

void Clock::tick(double elapsedMs)
{
    m_runTimeMs += elapsedMs;
    QElapsedTimer spent;
    spent.start();

    // Taken out first, so that a timer started by a callback waits for the next frame.
    const auto firstLater = m_timersByDueTime.upper_bound(m_runTimeMs + roundingMs);
    const std::vector<decltype(m_timersByDueTime)::value_type> due(m_timersByDueTime.begin(), firstLater);
    m_timersByDueTime.erase(m_timersByDueTime.begin(), firstLater);

    for (const auto& [dueMs, entry] : due) {
        // Tested just before each call, since an earlier callback in this frame may have stopped
        // this timer.
        if (!entry->context)
            continue;
        if (entry->repeats) {
            // Counting from the due time avoids drift: a 100 ms timer due at 1000 and run at 1016
            // is next due at 1100. After a long frame ending at 1350 it is due at 1450, so missed
            // rounds are not made up.
            const double nextMs = dueMs + entry->intervalMs;
            m_timersByDueTime.emplace(nextMs > m_runTimeMs ? nextMs : m_runTimeMs + entry->intervalMs, entry);
        } else {
            // Cleared before the callback, in which the timer therefore reads as inactive.
            entry->context.clear();
        }
        entry->callback();
    }
    m_timersSpentNs = spent.nsecsElapsed();
    emit frame();
}

} // namespace brix
