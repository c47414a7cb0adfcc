#pragma once

#include "platform/Clock.h"

namespace brix {

class MultiplayerClient;
class Platform;

/// The regular sign of life to the player's room. Screens start and stop it; it stops by itself outside
/// a room and rests while the application is inactive.
class Heartbeat final : public QObject {
public:
    Heartbeat(Platform& platform, MultiplayerClient& client);

    /// Only the first interval of a run counts. Until there is one the heartbeat cannot start.
    void setIntervalOnce(int ms);

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    /// One beat, now.
    void beat();

private:
    Clock& m_clock;
    MultiplayerClient& m_client;
    std::optional<int> m_intervalMs;
    Timer m_timer;
    bool m_resumesOnActivation = false;
};

} // namespace brix
