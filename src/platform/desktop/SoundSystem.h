#pragma once

#include <mutex>

namespace brix {

/// SDL's link to the system's sound server, shared by the speakers and the microphone.
class SoundSystem {
public:
    ~SoundSystem();

    /// Connects at the first call, from any thread, which may take long. False without a sound server.
    bool connect();

private:
    std::once_flag m_once;
    bool m_connected = false;
};

} // namespace brix
