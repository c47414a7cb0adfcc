#include "stage/PaintThread.h"

#include <QDeadlineTimer>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

AsideThreads::AsideThreads(int threads, bool trims)
    : m_threads(threads)
    , m_trims(trims)
{}

AsideThreads::~AsideThreads()
{
    const QMutexLocker lock(&m_mutex);
    m_waiting.clear();
    while (m_serving > 0)
        m_idle.wait(&m_mutex);
}

void AsideThreads::start(std::function<void()> drawing)
{
    const QMutexLocker lock(&m_mutex);
    m_waiting.push_back(std::move(drawing));
    if (m_serving < m_threads) {
        ++m_serving;
        QThreadPool::globalInstance()->start([this] { serve(); });
    }
}

void AsideThreads::waitForAll()
{
    const QMutexLocker lock(&m_mutex);
    while (!m_waiting.empty() || m_running > 0)
        m_idle.wait(&m_mutex);
}

void AsideThreads::serve()
{
    QMutexLocker lock(&m_mutex);
    do {
        while (!m_waiting.empty()) {
            const std::function<void()> drawing = std::move(m_waiting.front());
            m_waiting.pop_front();
            ++m_running;
            lock.unlock();
            drawing();
            lock.relock();
            --m_running;
        }
#ifdef __GLIBC__
        // The allocator would keep for good what the drawings took on this thread: it is handed back once
        // there is nothing more to draw. That holds up the main thread's own taking and freeing meanwhile.
        if (m_trims) {
            lock.unlock();
            malloc_trim(0);
            lock.relock();
        }
#endif
    } while (!m_waiting.empty());
    --m_serving;
    m_idle.wakeAll();
}

} // namespace brix
