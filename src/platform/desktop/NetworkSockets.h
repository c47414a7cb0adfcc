#pragma once

#include "platform/Sockets.h"

namespace brix {

class Clock;

/// Sockets over the real network.
class NetworkSockets final : public Sockets {
public:
    /// A host that has not answered by then counts as unreachable.
    static constexpr double connectLimitMs = 5000;
    /// A peer is pinged this often, and given up when a whole interval brings nothing from it.
    static constexpr double pingIntervalMs = 15'000;
    static constexpr quint64 maxMessageBytes = 1 << 20;

    explicit NetworkSockets(Clock& clock);

    Socket* open(const SocketAddress& address, const QByteArray& authorization, QObject* owner) override;
    void probe(const SocketAddress& address, const QObject* context, std::function<void(bool)> done) override;

private:
    Clock& m_clock;
    /// Owns the probes that are under way.
    QObject m_probes;
};

} // namespace brix
