/*
 * Keeps one socket to the game server and turns its bytes into messages, which go first to the
 * roster and then to listeners. open() begins with the platform's socket; if that closes before it
 * has opened, onClosed() puts a tunnel in its place, once, and a second failure is reported. Both
 * kinds of socket are wired up in adopt().
 */
#include "online/client/MultiplayerClient.h"

#include "online/client/TunnelSocket.h"
#include "platform/Platform.h"
#include "wire/Codec.h"

namespace brix {

MultiplayerClient::MultiplayerClient(Platform& platform)
    : m_platform(platform)
{}

void MultiplayerClient::open(const SocketAddress& address, const QString& tunnelRoot)
{
    close();
    m_fallbackRoot = tunnelRoot;
    adopt(m_platform.sockets->open(address, m_platform.authorization(), this));
}

void MultiplayerClient::close()
{
    // The member is emptied and the signals are cut before the socket closes, so nothing it raises
    // while closing can come back into onClosed().
    if (Socket* socket = std::exchange(m_socket, nullptr)) {
        socket->disconnect(this);
        socket->close();
    }
    m_connected = false;
    m_roster = {};
}

void MultiplayerClient::send(const wire::ClientMessage& message)
{
    if (m_connected)
        m_socket->send(QByteArray::fromStdString(wire::encode(message)));
}

void MultiplayerClient::adopt(Socket* socket)
{
    m_socket = socket;
    connect(socket, &Socket::opened, this, [this] {
        m_connected = true;
        emit connection(true);
    });
    connect(socket, &Socket::received, this, &MultiplayerClient::onReceived);
    connect(socket, &Socket::closed, this, &MultiplayerClient::onClosed);
}

void MultiplayerClient::onReceived(const QByteArray& bytes)
{
    const auto message = wire::decodeServerMessage(bytes.toStdString());
    // To skip a message would leave the two tables out of step without anybody knowing.
    if (!message)
        return onClosed();
    m_roster.apply(*message);
    emit received(*message);
}

void MultiplayerClient::onClosed()
{
    // Read before close(), which resets it.
    const bool wasConnected = m_connected;
    close();
    // Taking the root out limits the tunnel to one try: first socket fails, tunnel is adopted,
    // tunnel fails, root is gone, connection(false).
    if (wasConnected)
        emit connectionLost();
    else if (const auto root = std::exchange(m_fallbackRoot, std::nullopt))
        adopt(new TunnelSocket(*m_platform.http, *root, m_platform.authorization(), this));
    else
        emit connection(false);
}

} // namespace brix
