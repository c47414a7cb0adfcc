/*
 * Provides web sockets, and probes that test whether a TCP port accepts a connection. A web socket
 * has one watchdog with two uses: first it limits the time to connect, then it sends pings and
 * looks for signs of life. The owner ends a socket with `close` and hears no more of it; any other
 * end goes through `end`, which emits `closed` once.
 */
#include "platform/desktop/NetworkSockets.h"

#include "platform/Clock.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace brix {
namespace {

class WebSocket final : public Socket {
public:
    WebSocket(Clock& clock, const QNetworkRequest& upgrade, QObject* owner)
        : Socket(owner)
        , m_clock(clock)
    {
        // A message may come in many frames, so a limit on frames alone would not bound it.
        m_socket.setMaxAllowedIncomingMessageSize(NetworkSockets::maxMessageBytes);
        m_socket.setMaxAllowedIncomingFrameSize(NetworkSockets::maxMessageBytes);
        connect(&m_socket, &QWebSocket::connected, this, &WebSocket::onConnected);
        connect(&m_socket, &QWebSocket::pong, this, [this] { m_heardFromPeer = true; });
        connect(&m_socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& message) {
            m_heardFromPeer = true;
            emit received(message);
        });
        // Queued, since a hopeless address fails inside `open`.
        connect(&m_socket, &QWebSocket::disconnected, this, &WebSocket::end, Qt::QueuedConnection);
        connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &WebSocket::end,
                Qt::QueuedConnection);

        m_watchdog = m_clock.after(NetworkSockets::connectLimitMs, this, [this] { end(); });
        m_socket.open(upgrade);
    }

    // `m_socket` is destroyed after this body and may still signal then, when the rest of the
    // object is already gone.
    ~WebSocket() override { m_socket.disconnect(this); }

    void send(const QByteArray& message) override { m_socket.sendBinaryMessage(message); }

    void close() override
    {
        // Silences this object, not `m_socket`, so whatever still arrives no longer reaches the
        // owner.
        blockSignals(true);
        m_watchdog.stop();
        m_socket.close();
        // What is still buffered gets a moment to leave.
        m_clock.after(lingerMs, this, [this] { deleteLater(); });
    }

private:
    static constexpr double lingerMs = 1000;

    void onConnected()
    {
        m_watchdog.stop();
        m_watchdog = m_clock.every(NetworkSockets::pingIntervalMs, this, [this] {
            // Each check clears the flag and pings, and a pong or a message sets it again. A peer
            // that falls silent is thus dropped at the first check that finds nothing heard since
            // the one before, within two intervals.
            if (std::exchange(m_heardFromPeer, false))
                m_socket.ping();
            else
                end();
        });
        emit opened();
    }

    void end()
    {
        m_watchdog.stop();
        // Emitted before the signals are blocked, or the owner would not hear it. An error and a
        // disconnection can both have queued a call to `end`; the second then emits to nobody.
        emit closed();
        blockSignals(true);
        // Disconnected first, so that the abort does not lead back here.
        m_socket.disconnect(this);
        m_socket.abort();
    }

    Clock& m_clock;
    QWebSocket m_socket;
    Timer m_watchdog;
    // Starts as true, so that the first check sends a ping instead of ending the connection.
    bool m_heardFromPeer = true;
};

} // namespace

NetworkSockets::NetworkSockets(Clock& clock)
    : m_clock(clock)
{}

Socket* NetworkSockets::open(const SocketAddress& address, const QByteArray& authorization, QObject* owner)
{
    QUrl url;
    url.setScheme(address.secure ? "wss" : "ws");
    url.setHost(address.host);
    url.setPort(address.port);
    url.setPath(address.path);
    QNetworkRequest upgrade(url);
    if (!authorization.isEmpty())
        upgrade.setRawHeader("Authorization", authorization);
    // The owner becomes the parent and deletes the socket with itself, if `close` has not done so
    // before.
    return new WebSocket(m_clock, upgrade, owner);
}

// Nothing is sent: a connection that is accepted counts as reachable, and an error or the time
// limit as not.
void NetworkSockets::probe(const SocketAddress& address, const QObject* context,
                           std::function<void(bool)> done)
{
    auto* socket = new QTcpSocket(&m_probes);
    // Connection, error and time limit each hold a copy of this closure. They share `finished`,
    // which starts as false, so only the first of them gets to call `done`.
    const auto finish = [socket, done = whileAlive(context, std::move(done)),
                         finished = std::make_shared<bool>()](bool reachable) {
        socket->deleteLater();
        if (!std::exchange(*finished, true))
            done(reachable);
    };
    QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
    // Queued, so that a failure inside `connectToHost` is not answered before `probe` returns.
    QObject::connect(
        socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); }, Qt::QueuedConnection);
    m_clock.after(connectLimitMs, socket, [finish] { finish(false); });
    socket->connectToHost(address.host, static_cast<quint16>(address.port));
}

} // namespace brix
