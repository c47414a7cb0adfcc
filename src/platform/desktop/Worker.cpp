/*
 * Jobs become queued calls on an object moved to the thread, so its event loop runs them in
 * posting order.
 */
#include "platform/desktop/Worker.h"

namespace brix {

Worker::Worker()
{
    m_home.moveToThread(&m_thread);
    m_thread.start();
}

void Worker::run(Callback job)
{
    QMetaObject::invokeMethod(&m_home, std::move(job), Qt::QueuedConnection);
}

void Worker::finish(Callback lastJob)
{
    run(std::move(lastJob));
    run([this] { m_thread.quit(); });
    m_thread.wait();
}

} // namespace brix
