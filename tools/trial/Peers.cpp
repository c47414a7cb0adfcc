/*
 * Talks to a server on the loopback address in blocking style, on top of asynchronous sockets.
 * Connects, writes and reads go through a deadline, which turns each into a call that returns an
 * error code. A WebSocket line keeps one connection open, while a tunnel line makes a new HTTP
 * request for each step, tied together by the session the server gave it. After a failure either
 * line stays closed, though a tunnel still hands out messages it has already fetched.
 */
#include "Peers.h"

#include "wire/Codec.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

namespace brix::bench {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr auto patience = std::chrono::seconds(5);

/// Runs one asynchronous operation on the line's own loop, and gives up on it after a while.
class Deadline {
public:
    // The caller's function must begin one operation with the handler it is given. The handler
    // accepts whatever else the operation reports, such as a byte count, and keeps only the error.
    template <class Start>
    error_code within(tcp::socket& socket, Start start)
    {
        std::optional<error_code> result;
        start([&result](error_code error, auto&&...) { result = error; });
        // A loop that has run out of work stays stopped, so without this a second operation on the
        // same loop would never run.
        m_io.restart();
        m_io.run_for(patience);
        if (!result) {
            // The handler writes to a local variable and the operation may still use the caller's
            // buffer, so it must finish before this returns. Cancelling makes it end early, and
            // the second run waits for that.
            socket.cancel();
            m_io.restart();
            m_io.run();
        }
        return result.value_or(asio::error::timed_out);
    }

    asio::io_context& io() { return m_io; }

private:
    asio::io_context m_io;
};

const tcp::endpoint loopback(std::uint16_t port)
{
    return {asio::ip::address_v4::loopback(), port};
}

class WebSocketLine final : public GameLine {
public:
    WebSocketLine(std::uint16_t port, const std::string& authorization)
        : m_socket(m_deadline.io())
    {
        tcp::socket& tcp = m_socket.next_layer();
        m_socket.set_option(
            websocket::stream_base::decorator([authorization](websocket::request_type& request) {
                if (!authorization.empty())
                    request.set("Authorization", authorization);
            }));
        m_socket.binary(true);
        // An error code counts as true when something failed, so the handshake is tried only after
        // a successful connect, and the line is open only if both worked.
        m_open = !m_deadline.within(tcp, [&](auto done) {
            tcp.async_connect(loopback(port), done);
        }) && !m_deadline.within(tcp, [&](auto done) { m_socket.async_handshake("localhost", "/", done); });
    }

    bool send(const wire::ClientMessage& message) override { return sendBytes(wire::encode(message)); }

    bool sendBytes(const std::string& bytes) override
    {
        m_open = m_open && !m_deadline.within(m_socket.next_layer(), [&](auto done) {
            m_socket.async_write(asio::buffer(bytes), done);
        });
        return m_open;
    }

    std::optional<wire::ServerMessage> next() override
    {
        boost::beast::flat_buffer buffer;
        // Silence counts as the end: a read that runs into the deadline closes the line for good,
        // as an error does.
        m_open = m_open && !m_deadline.within(m_socket.next_layer(),
                                              [&](auto done) { m_socket.async_read(buffer, done); });
        if (!m_open)
            return std::nullopt;
        return wire::decodeServerMessage(boost::beast::buffers_to_string(buffer.data()));
    }

private:
    // Declared before the socket, which is built on this loop and must be destroyed before it.
    Deadline m_deadline;
    websocket::stream<tcp::socket> m_socket;
    bool m_open = false;
};

class TunnelLine final : public GameLine {
public:
    TunnelLine(std::uint16_t port, const std::string& authorization)
        : m_port(port)
        , m_authorization(authorization)
    {
        const HttpAnswer opened = post("/tunnel/open", "");
        m_session = opened.status == 200 ? opened.body : "";
    }

    ~TunnelLine() override
    {
        if (!m_session.empty())
            post("/tunnel/close?session=" + m_session, "");
    }

    bool send(const wire::ClientMessage& message) override { return sendBytes(wire::encode(message)); }

    bool sendBytes(const std::string& bytes) override
    {
        // The length goes ahead of the message in four bytes, highest first: 258 bytes give 0, 0,
        // 1, 2.
        std::string frame(4, '\0');
        for (int at = 0; at < 4; ++at)
            frame[at] = static_cast<char>(bytes.size() >> (8 * (3 - at)));
        if (!m_session.empty() && post("/tunnel/send?session=" + m_session, frame + bytes).status != 200)
            m_session.clear();
        return !m_session.empty();
    }

    std::optional<wire::ServerMessage> next() override
    {
        if (m_waiting.empty() && !m_session.empty()) {
            const HttpAnswer polled = post("/tunnel/poll?session=" + m_session, "");
            if (polled.status != 200 || polled.body.empty())
                m_session.clear();
            // One answer can carry several frames, which are queued in order. For 0, 0, 1, 2 the
            // length grows as 0, 0, 1, 258, and the next frame starts 262 bytes further on.
            for (std::size_t at = 0; at + 4 <= polled.body.size();) {
                std::size_t length = 0;
                for (int digit = 0; digit < 4; ++digit)
                    length = length << 8 | static_cast<unsigned char>(polled.body[at + digit]);
                m_waiting.push_back(polled.body.substr(at + 4, length));
                at += 4 + length;
            }
        }
        if (m_waiting.empty())
            return std::nullopt;
        const std::string message = std::move(m_waiting.front());
        m_waiting.pop_front();
        return wire::decodeServerMessage(message);
    }

private:
    HttpAnswer post(const std::string& target, std::string body) const
    {
        return sendRequest(
            m_port,
            {.method = "POST", .target = target, .authorization = m_authorization, .body = std::move(body)});
    }

    std::uint16_t m_port;
    std::string m_authorization;
    std::string m_session;
    std::deque<std::string> m_waiting;
};

} // namespace

std::string requestText(const server::HttpRequest& request)
{
    std::string text = request.method + ' ' + request.target + " HTTP/1.0\r\nHost: " + request.host + "\r\n";
    if (!request.authorization.empty())
        text += "Authorization: " + request.authorization + "\r\n";
    if (request.method == "POST")
        text += "Content-Type: application/x-www-form-urlencoded\r\n";
    return text + "Content-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" + request.body;
}

HttpAnswer sendRequest(std::uint16_t port, const std::string& bytes)
{
    Deadline deadline;
    tcp::socket socket(deadline.io());
    if (deadline.within(socket, [&](auto done) { socket.async_connect(loopback(port), done); }))
        return {};
    deadline.within(socket, [&](auto done) { asio::async_write(socket, asio::buffer(bytes), done); });
    error_code ignored;
    // Ends only the sending side: the server sees that no more input comes, and the answer can
    // still be read.
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    std::string whole;
    // Reads until the server closes, which asio reports as an error, so the result is not looked
    // at; what has arrived is judged instead.
    deadline.within(socket, [&](auto done) { asio::async_read(socket, asio::dynamic_buffer(whole), done); });
    const std::size_t body = whole.find("\r\n\r\n");
    if (!whole.starts_with("HTTP/1.") || whole.size() < 12 || body == std::string::npos)
        return {};
    // In "HTTP/1.0 200 OK" the status is the three characters from position 9, hence the least
    // length of 12 above.
    return {std::atoi(whole.substr(9, 3).c_str()), whole.substr(body + 4)};
}

std::unique_ptr<GameLine> GameLine::webSocket(std::uint16_t gamePort, const std::string& authorization)
{
    return std::make_unique<WebSocketLine>(gamePort, authorization);
}

std::unique_ptr<GameLine> GameLine::tunnel(std::uint16_t httpPort, const std::string& authorization)
{
    return std::make_unique<TunnelLine>(httpPort, authorization);
}

} // namespace brix::bench
