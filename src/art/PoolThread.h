#pragma once

#include <QSemaphore>
#include <QThreadPool>

namespace brix {

/// Runs a drawing of many fills, and waits for it. Qt shares every fill out to its thread pool, which costs
/// more than the fill, unless it is already on one of the pool's threads. Not for text: each thread would
/// load the fonts again.
inline void drawOnPoolThread(const std::function<void()>& draw)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread()))
        return draw();
    QSemaphore drawn;
    pool.start([&] {
        draw();
        drawn.release();
    });
    drawn.acquire();
}

} // namespace brix
