#pragma once

#include "platform/Callback.h"

#include <QThread>

namespace brix {

/// A thread for SDL calls that may block. It runs its jobs one after the other, in the order given.
class SoundThread {
public:
    SoundThread();

    void run(Callback job);
    /// Runs the waiting jobs and then `lastJob`, and ends the thread. The owner's destructor must call it.
    void finish(Callback lastJob);

private:
    QThread m_thread;
    QObject m_home;
};

} // namespace brix
