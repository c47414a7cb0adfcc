/*
 * Imitates a socket with HTTP POST requests: one opens a session, a long poll that is renewed
 * after each good answer brings messages in, and batches carry messages out. The state decides
 * which late answers still count. A failed request ends in lose(), which raises closed() unless
 * the owner has already closed the tunnel. After close() the object deletes itself.
 */
#include "online/client/TunnelSocket.h"

#include "wire/Tunnel.h"

namespace brix {

TunnelSocket::TunnelSocket(Http& http, QString root, QByteArray authorization, QObject* owner)
    : Socket(owner)
    , m_http(http)
    , m_root(std::move(root))
    , m_authorization(std::move(authorization))
{
    m_http.send(request(wire::tunnelOpenPath), this, std::bind_front(&TunnelSocket::onOpened, this));
}

void TunnelSocket::send(const QByteArray& message)
{
    if (m_state != State::Open)
        return;
    m_waiting.push_back(message);
    flush();
}

void TunnelSocket::close()
{
    if (m_state == State::Open) {
        // What is still waiting goes out first; flush() sends the closing request once the queue
        // is empty.
        m_state = State::Closing;
        flush();
    } else {
        // No session is open here. The new state makes onOpened() ignore an answer that still
        // arrives.
        m_state = State::Lost;
        deleteLater();
    }
}

void TunnelSocket::onOpened(const HttpResponse& response)
{
    if (m_state != State::Opening)
        return;
    if (response.body.isEmpty())
        return lose();
    m_session = QString::fromUtf8(response.body);
    m_state = State::Open;
    // The poll goes out before the signal because a listener may close the tunnel at once;
    // onPolled() then drops the answer.
    poll();
    emit opened();
}

void TunnelSocket::poll()
{
    HttpRequest longPoll = request(wire::tunnelPollPath);
    longPoll.holdMs = std::chrono::duration<double, std::milli>(wire::tunnelPollTime).count();
    m_http.send(longPoll, this, std::bind_front(&TunnelSocket::onPolled, this));
}

void TunnelSocket::onPolled(const HttpResponse& response)
{
    if (m_state != State::Open)
        return;
    const auto messages = wire::splitFrames(response.body.toStdString());
    if (!response.ok() || !messages)
        return lose();
    // The next poll starts before the messages are delivered, so slow listeners do not delay it.
    poll();
    for (const std::string& message : *messages) {
        // Tested again for each message, as the listener of the one before may have closed the
        // tunnel.
        if (m_state == State::Open)
            emit received(QByteArray::fromStdString(message));
    }
}

void TunnelSocket::flush()
{
    // One batch at a time keeps the messages in order. The answer to the running batch calls
    // flush() again and picks up what was queued meanwhile.
    if (m_sending)
        return;
    if (m_waiting.empty()) {
        if (m_state == State::Closing)
            m_http.send(request(wire::tunnelClosePath), this, [this](const HttpResponse&) { deleteLater(); });
        return;
    }

    // A body below this size has room for one more message of any length.
    constexpr std::size_t roomyBodyBytes = wire::maxTunnelBodyBytes - 2 * wire::maxMessageBytes;
    std::string frames;
    for (; !m_waiting.empty() && frames.size() < roomyBodyBytes; m_waiting.pop_front())
        wire::appendFrame(frames, m_waiting.front().toStdString());

    HttpRequest batch = request(wire::tunnelSendPath);
    batch.body = QByteArray::fromStdString(frames);
    m_sending = true;
    m_http.send(batch, this, [this](const HttpResponse& response) {
        m_sending = false;
        if (response.ok())
            flush();
        else
            lose();
    });
}

void TunnelSocket::lose()
{
    m_waiting.clear();
    // The exchange lets closed() be raised once at most, though a poll and a batch may both fail.
    const State before = std::exchange(m_state, State::Lost);
    if (before == State::Closing)
        deleteLater();
    else if (before != State::Lost)
        emit closed();
}

HttpRequest TunnelSocket::request(const char* path) const
{
    const QString query =
        m_session.isEmpty() ? "" : '?' + encodeFields({{wire::tunnelSessionKey, m_session}});
    return {.url = m_root + path + query,
            .method = "POST",
            .contentType = "application/octet-stream",
            .authorization = m_authorization};
}

} // namespace brix
