#pragma once

#include <QObject>

#include <functional>

namespace brix {

/// A connection that carries whole messages, in order. It reports nothing before the call that made it
/// has returned, and nothing after `closed` or `close`.
class Socket : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Only after `opened`.
    virtual void send(const QByteArray& message) = 0;
    /// Ends the connection, or the attempt at it, and deletes the socket once that is done.
    virtual void close() = 0;

signals:
    void opened();
    void received(const QByteArray& message);
    /// The connection could not be made, or has ended.
    void closed();
};

struct SocketAddress {
    QString host;
    int port = 0;
    /// Over TLS, as `wss://`: always where the back end is reached over https, for the key goes along.
    bool secure = false;
    /// Where the WebSocket is, on that host and port.
    QString path = "/";
};

/// The device's way to other machines, beside HTTP.
class Sockets {
public:
    virtual ~Sockets() = default;

    /// Starts to open a WebSocket, which belongs to `owner`. `authorization` goes with the upgrade.
    virtual Socket* open(const SocketAddress& address, const QByteArray& authorization, QObject* owner) = 0;
    /// Finds out whether anybody listens there. `done` runs once, later, unless `context` is gone.
    virtual void probe(const SocketAddress& address, const QObject* context,
                       std::function<void(bool reachable)> done) = 0;
};

} // namespace brix
