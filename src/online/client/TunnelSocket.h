#pragma once

#include "platform/Http.h"
#include "platform/Sockets.h"

#include <deque>

namespace brix {

/// A connection to the game server made of HTTP requests, for networks that let no WebSocket through.
class TunnelSocket final : public Socket {
public:
    /// `root` is the start of the tunnel's addresses, without a trailing "/".
    TunnelSocket(Http& http, QString root, QByteArray authorization, QObject* owner);

    void send(const QByteArray& message) override;
    void close() override;

private:
    enum class State { Opening, Open, Closing, Lost };

    void onOpened(const HttpResponse& response);
    void poll();
    void onPolled(const HttpResponse& response);
    /// Sends what is waiting, one request at a time; a closing tunnel then says goodbye.
    void flush();
    void lose();
    HttpRequest request(const char* path) const;

    Http& m_http;
    QString m_root;
    QByteArray m_authorization;
    QString m_session;
    State m_state = State::Opening;
    std::deque<QByteArray> m_waiting;
    bool m_sending = false;
};

} // namespace brix
