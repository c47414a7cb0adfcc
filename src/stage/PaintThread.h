#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <deque>
#include <functional>

namespace brix {

/// One thread of Qt's global pool, kept for drawing. Qt shares every large fill out to that pool and waits
/// for it, which costs more than the fill itself, unless the fill is made on one of the pool's own threads:
/// then it is done at once. Drawing there while the caller waits keeps that cost off every frame, and one
/// thread keeps one set of fonts and one heap for all the drawing.
class PaintThread final {
public:
    PaintThread() = default;
    PaintThread(const PaintThread&) = delete;
    PaintThread& operator=(const PaintThread&) = delete;
    /// Waits for the thread to go back to the pool.
    ~PaintThread();

    /// Runs `draw` on the thread and returns when it is done. Nothing else is drawn there meanwhile.
    void run(const std::function<void()>& draw);

private:
    void serve();

    QMutex m_mutex;
    QWaitCondition m_changed;
    const std::function<void()>* m_draw = nullptr;
    bool m_serving = false;
    bool m_stopping = false;
};

/// A few threads of Qt's global pool, for drawings that nothing waits for: they are run in the order
/// given, no more of them at once than the threads, while the frames go on.
class AsideThreads final {
public:
    /// With `trims`, the memory that the drawings left is handed back once there is nothing more to draw.
    explicit AsideThreads(int threads, bool trims = true);
    AsideThreads(const AsideThreads&) = delete;
    AsideThreads& operator=(const AsideThreads&) = delete;
    /// Drops what has not begun, and waits for what has.
    ~AsideThreads();

    void start(std::function<void()> drawing);
    /// Returns once every drawing given so far is done.
    void waitForAll();

private:
    void serve();

    const int m_threads;
    const bool m_trims;
    QMutex m_mutex;
    QWaitCondition m_idle;
    std::deque<std::function<void()>> m_waiting;
    int m_running = 0;
    int m_serving = 0;
};

} // namespace brix
