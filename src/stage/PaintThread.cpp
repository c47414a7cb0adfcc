#include "stage/PaintThread.h"

#include <QDeadlineTimer>
#include <QThreadPool>

namespace brix {
namespace {

/// A thread that has drawn nothing for this long goes back to the pool, and the next drawing takes one
/// again. So the pool, which the program waits for as it ends, is never kept waiting for long.
constexpr int idleMs = 5'000;

} // namespace

PaintThread::~PaintThread()
{
    const QMutexLocker lock(&m_mutex);
    m_stopping = true;
    m_changed.wakeAll();
    while (m_serving)
        m_changed.wait(&m_mutex);
}

void PaintThread::run(const std::function<void()>& draw)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread()))
        return draw();
    const QMutexLocker lock(&m_mutex);
    if (!m_serving) {
        m_serving = true;
        pool.start([this] { serve(); });
    }
    m_draw = &draw;
    m_changed.wakeAll();
    while (m_draw)
        m_changed.wait(&m_mutex);
}

void PaintThread::serve()
{
    const QMutexLocker lock(&m_mutex);
    for (;;) {
        const QDeadlineTimer idle(idleMs);
        while (!m_draw && !m_stopping && !idle.hasExpired())
            m_changed.wait(&m_mutex, idle);
        if (!m_draw)
            break;
        (*m_draw)();
        m_draw = nullptr;
        m_changed.wakeAll();
    }
    m_serving = false;
    m_changed.wakeAll();
}

} // namespace brix
