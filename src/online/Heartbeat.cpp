/*
 * Repeats a beat on a clock timer: a beat sends a public message while the roster shows a joined
 * room and otherwise stops the timer, and a deactivation pauses a running timer until the next
 * activation.
 */
#include "online/Heartbeat.h"

#include "online/client/MultiplayerClient.h"
#include "platform/Platform.h"

namespace brix {

Heartbeat::Heartbeat(Platform& platform, MultiplayerClient& client)
    : m_clock(platform.clock)
    , m_client(client)
{
    connect(&platform.lifecycle, &Lifecycle::deactivated, this, [this] {
        m_resumesOnActivation = isRunning();
        m_timer.stop();
    });
    connect(&platform.lifecycle, &Lifecycle::activated, this, [this] {
        if (std::exchange(m_resumesOnActivation, false)) {
            start();
            beat();
        }
    });
}

void Heartbeat::setIntervalOnce(int ms)
{
    m_intervalMs = m_intervalMs.value_or(ms);
}

void Heartbeat::start()
{
    if (m_intervalMs && !isRunning())
        m_timer = m_clock.every(*m_intervalMs, this, [this] { beat(); });
}

void Heartbeat::stop()
{
    m_timer.stop();
    // Without this, a stop made while the application is inactive would be undone by the next
    // activation.
    m_resumesOnActivation = false;
}

void Heartbeat::beat()
{
    if (m_client.roster().lastJoinedRoom())
        m_client.send(wire::SendPublic{"!"});
    else
        stop();
}

} // namespace brix
