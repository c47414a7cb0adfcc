#pragma once

#include "platform/Callback.h"

#include <QThread>

namespace brix {

/// A thread that runs jobs one after the other, in the order given.
class Worker {
public:
    Worker();

    void run(Callback job);
    /// Runs the waiting jobs and then `lastJob`, and ends the thread. The owner's destructor must call it.
    void finish(Callback lastJob);

private:
    QThread m_thread;
    QObject m_home;
};

} // namespace brix
