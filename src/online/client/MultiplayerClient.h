#pragma once

#include "online/client/Roster.h"
#include "platform/Sockets.h"

namespace brix {

class Platform;

/// The game's end of the protocol in docs/protocol.md: one connection at a time, over a WebSocket or else
/// through the tunnel, and what has been learnt on it.
class MultiplayerClient final : public QObject {
    Q_OBJECT

public:
    explicit MultiplayerClient(Platform& platform);

    /// Gives up any earlier connection in silence. `connection` follows.
    void open(const SocketAddress& address, const QString& tunnelRoot);
    /// Nothing is raised, for this or after it.
    void close();
    /// Does nothing while not connected.
    void send(const wire::ClientMessage& message);

    bool isConnected() const { return m_connected; }
    /// Empty while not connected.
    const Roster& roster() const { return m_roster; }

signals:
    void connection(bool success);
    void connectionLost();
    /// The roster has already taken the message in.
    void received(const wire::ServerMessage& message);

private:
    void adopt(Socket* socket);
    void onReceived(const QByteArray& bytes);
    void onClosed();

    Platform& m_platform;
    Socket* m_socket = nullptr;
    /// Set while the tunnel is still to be tried.
    std::optional<QString> m_fallbackRoot;
    bool m_connected = false;
    Roster m_roster;
};

} // namespace brix
