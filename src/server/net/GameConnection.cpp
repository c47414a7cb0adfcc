#include "server/game/GameServer.h"
#include "server/net/Connections.h"
#include "wire/Limits.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <list>

namespace brix::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;

/// For the opening handshake, and for the closing one.
constexpr std::chrono::seconds handshakeTime{10};
/// Connections that come together and never speak are not all cut off in the same moment, which would
/// hold up every game in play while they close; their deadlines are spread over this much more.
constexpr std::chrono::milliseconds handshakeSpread{5000};

/// Evenly spread over `handshakeSpread`, for arrivals in any number.
std::chrono::milliseconds handshakeDelay()
{
    static std::atomic<std::uint32_t> arrivals = 0;
    // The fractions of multiples of the golden ratio, as 32 bits.
    const std::uint32_t fraction = arrivals.fetch_add(1, std::memory_order_relaxed) * 2654435769U;
    return std::chrono::milliseconds(static_cast<std::int64_t>(fraction) * handshakeSpread.count() >> 32);
}
/// A silent peer is pinged halfway through.
constexpr std::chrono::seconds silenceTime{30};
/// A read buffer that a voice clip has stretched beyond this is given back.
constexpr std::size_t restingBufferBytes = 4096;

class GameConnection : public std::enable_shared_from_this<GameConnection> {
public:
    GameConnection(Arrival arrival, GameServer& game)
        : m_socket(std::move(arrival.socket))
        , m_ticket(std::move(arrival.ticket))
        , m_game(game)
    {}

    void readUpgrade()
    {
        cutOffAfter(handshakeTime + handshakeDelay());
        const auto request = std::make_shared<http::request<http::empty_body>>();
        http::async_read(m_socket.next_layer(), m_buffer, *request,
                         [self = shared_from_this(), request](error_code error, std::size_t) {
                             if (!error)
                                 self->accept(*request);
                         });
    }

private:
    void accept(const http::request<http::empty_body>& request)
    {
        m_buffer.clear();
        m_socket.set_option(
            beast::websocket::stream_base::timeout{handshakeTime, silenceTime, /*pings=*/true});
        m_socket.read_message_max(wire::maxMessageBytes);
        m_socket.binary(true);
        m_socket.auto_fragment(false);
        const std::string authorization = request[http::field::authorization];
        m_socket.async_accept(request, [self = shared_from_this(), authorization](error_code error) {
            if (!error)
                self->enter(authorization);
        });
    }

    void enter(const std::string& authorization)
    {
        m_deadline.cancel();
        m_peer = m_game.connect(authorization,
                                {.send = std::bind_front(&GameConnection::send, shared_from_this()),
                                 .close = std::bind_front(&GameConnection::close, shared_from_this())});
        read();
    }

    void read()
    {
        m_socket.async_read(
            m_buffer, [self = shared_from_this()](error_code error, std::size_t) { self->received(error); });
    }

    void received(error_code error)
    {
        if (error || !m_socket.got_binary()) {
            m_game.disconnect(m_peer);
            return cutOff();
        }
        m_game.receive(m_peer, {static_cast<const char*>(m_buffer.data().data()), m_buffer.size()});
        m_buffer.clear();
        if (m_buffer.capacity() > restingBufferBytes)
            m_buffer.shrink_to_fit();
        if (!m_closing)
            read();
    }

    void send(std::string message)
    {
        m_outboxBytes += message.size();
        if (m_outboxBytes > maxBacklogBytes)
            return cutOff();
        m_outbox.push_back(std::move(message));
        if (m_outbox.size() == 1)
            writeNext();
    }

    void close()
    {
        m_closing = true;
        cutOffAfter(handshakeTime);
        if (m_outbox.empty())
            writeNext();
    }

    /// Only one write may be under way, and the closing frame is the last.
    void writeNext()
    {
        if (!m_outbox.empty()) {
            m_socket.async_write(
                asio::buffer(m_outbox.front()),
                [self = shared_from_this()](error_code error, std::size_t) { self->written(error); });
        } else if (m_closing) {
            m_socket.async_close(beast::websocket::close_code::normal,
                                 [self = shared_from_this()](error_code) {});
        }
    }

    void written(error_code error)
    {
        if (error)
            return cutOff();
        m_outboxBytes -= m_outbox.front().size();
        m_outbox.pop_front();
        writeNext();
    }

    /// Fails whatever is under way; the read then reports the loss to the game server.
    void cutOff()
    {
        error_code ignored;
        m_socket.next_layer().close(ignored);
    }

    void cutOffAfter(std::chrono::milliseconds time)
    {
        m_deadline.expires_after(time);
        m_deadline.async_wait([weak = weak_from_this()](error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled)
                self->cutOff();
        });
    }

    beast::websocket::stream<Socket, /*deflateSupported=*/false> m_socket;
    Admission::Ticket m_ticket;
    GameServer& m_game;
    PeerId m_peer = 0;
    asio::steady_timer m_deadline{m_socket.get_executor()};
    beast::flat_buffer m_buffer;
    std::list<std::string> m_outbox; ///< Not a deque: an empty list costs nothing, and nearly all are.
    std::size_t m_outboxBytes = 0;
    bool m_closing = false;
};

} // namespace

void serveGame(Arrival arrival, GameServer& game)
{
    std::make_shared<GameConnection>(std::move(arrival), game)->readUpgrade();
}

} // namespace brix::server
