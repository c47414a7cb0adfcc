#include "platform/desktop/SoundThread.h"

#include <SDL2/SDL_thread.h>

namespace brix {

SoundThread::SoundThread()
{
    m_home.moveToThread(&m_thread);
    m_thread.start();
}

void SoundThread::run(Callback job)
{
    QMetaObject::invokeMethod(&m_home, std::move(job), Qt::QueuedConnection);
}

void SoundThread::finish(Callback lastJob)
{
    run(std::move(lastJob));
    run([this] {
        SDL_TLSCleanup(); // SDL does this only for threads of its own making.
        m_thread.quit();
    });
    m_thread.wait();
}

} // namespace brix
