#include "Matches.h"

#include "Population.h"
#include "wire/Codec.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

namespace brix::bench {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr char group[] = "snooker1";
constexpr int roomsFillingAtOnce = 20;
constexpr int secondsPerHeartbeat = 3;
/// How long the last messages may take before they count as lost.
constexpr auto patience = 5s;

class Player {
public:
    Player(asio::io_context& io, long number)
        : m_socket(io)
        , m_number(number)
    {}

    awaitable<void> logIn(std::uint16_t port)
    {
        const tcp::endpoint server(asio::ip::address_v4::loopback(), port);
        co_await m_socket.next_layer().async_connect(server, use_awaitable);
        m_socket.next_layer().set_option(tcp::no_delay(true));
        m_socket.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            request.set("Authorization", authorization(m_number));
        }));
        m_socket.binary(true);
        co_await m_socket.async_handshake("localhost", "/", use_awaitable);
        // The messages have names because GCC 12 destroys an aggregate made inside a co_await twice.
        const wire::Login login{wire::defaultZone, playerId(m_number)};
        const wire::SubscribeGroup subscribe{group};
        const wire::SetUserVariables introduce{{{"screenname", "Bench"}}};
        co_await ask<wire::LoggedIn>(login);
        co_await ask<wire::GroupSubscribed>(subscribe);
        co_await ask<wire::BuddyList>(wire::LoadBuddyList());
        co_await ask<wire::UserVariablesUpdated>(introduce);
    }

    awaitable<void> send(wire::ClientMessage message)
    {
        const std::string bytes = wire::encode(message);
        co_await m_socket.async_write(asio::buffer(bytes), use_awaitable);
    }

    awaitable<wire::ServerMessage> receive()
    {
        m_buffer.clear();
        co_await m_socket.async_read(m_buffer, use_awaitable);
        co_return wire::decodeServerMessage({static_cast<char*>(m_buffer.data().data()), m_buffer.size()})
            .value();
    }

    template <class Answer>
    awaitable<void> ask(wire::ClientMessage message)
    {
        co_await send(std::move(message));
        for (bool answered = false; !answered;) {
            const wire::ServerMessage answer = co_await receive();
            if (const auto* refusal = std::get_if<wire::Refused>(&answer))
                throw std::runtime_error(refusal->message);
            answered = std::holds_alternative<Answer>(answer);
        }
    }

private:
    websocket::stream<tcp::socket, false> m_socket;
    boost::beast::flat_buffer m_buffer;
    long m_number;
};

class Matches {
public:
    RelayFigures play(std::uint16_t port, long players, std::chrono::seconds duration,
                      const std::function<void()>& onStart)
    {
        for (int filler = 0; filler < roomsFillingAtOnce; ++filler)
            start(fillRooms(port, players));
        while (m_figures.players < players)
            m_io.run_one();

        onStart();
        const Stopwatch::time_point begin = Stopwatch::now();
        const Stopwatch::duration second = 1s;
        for (long number = 0; number < players; ++number)
            start(talk(number, begin + second * number / players, duration));
        m_figures.lostMessages = players * (duration.count() + heartbeatsIn(duration));
        while (m_figures.lostMessages > 0 && m_io.run_one_until(begin + duration + patience) > 0) {
        }
        return m_figures;
    }

private:
    static long heartbeatsIn(std::chrono::seconds duration) { return duration.count() / secondsPerHeartbeat; }

    /// A task that fails ends the benchmark.
    void start(awaitable<void> task)
    {
        asio::co_spawn(m_io, std::move(task), [](const std::exception_ptr& failure) {
            if (failure)
                std::rethrow_exception(failure);
        });
    }

    awaitable<void> fillRooms(std::uint16_t port, long players)
    {
        while (std::ssize(m_players) < players) {
            const long number = std::ssize(m_players);
            Player& host = m_players.emplace_back(m_io, number);
            Player& guest = m_players.emplace_back(m_io, number + 1);
            const wire::CreateGameRoom create{playerId(number) + "(1)", group};
            const wire::JoinRoom join{create.name};
            const wire::UnsubscribeGroup unsubscribe{group};
            co_await host.logIn(port);
            co_await guest.logIn(port);
            co_await host.ask<wire::RoomJoined>(create);
            co_await guest.ask<wire::RoomJoined>(join);
            for (Player* player : {&host, &guest}) {
                co_await player->send(unsubscribe);
                start(listen(*player));
                ++m_figures.players;
            }
        }
    }

    /// Each action carries the time at which it was sent.
    awaitable<void> talk(long number, Stopwatch::time_point first, std::chrono::seconds duration)
    {
        const wire::SendPublic heartbeat{"!"};
        asio::steady_timer timer(m_io);
        long heartbeatsLeft = heartbeatsIn(duration);
        for (auto elapsed = 0s; elapsed < duration; ++elapsed) {
            timer.expires_at(first + elapsed);
            co_await timer.async_wait(use_awaitable);
            const std::string now = std::to_string(Stopwatch::now().time_since_epoch().count());
            const wire::SendObject action{{{"ACTION", now + ";-123.45678901234567;98.76543210987654"}}};
            co_await m_players[number].send(action);
            if ((elapsed.count() + number) % secondsPerHeartbeat == 0 && heartbeatsLeft-- > 0)
                co_await m_players[number].send(heartbeat);
        }
    }

    awaitable<void> listen(Player& player)
    {
        for (;;) {
            const wire::ServerMessage message = co_await player.receive();
            const auto* action = std::get_if<wire::ObjectReceived>(&message);
            if (action) {
                const Stopwatch::duration sent(
                    std::stoll(std::get<std::string>(action->object.at("ACTION"))));
                m_figures.delaysMs.push_back(millisecondsSince(Stopwatch::time_point(sent)));
            }
            if (action || std::holds_alternative<wire::PublicReceived>(message))
                --m_figures.lostMessages;
        }
    }

    asio::io_context m_io{1};
    std::deque<Player> m_players;
    RelayFigures m_figures; ///< A message counts as lost until it arrives.
};

} // namespace

RelayFigures playMatches(std::uint16_t port, long players, std::chrono::seconds duration,
                         const std::function<void()>& onStart)
{
    return Matches().play(port, players, duration, onStart);
}

} // namespace brix::bench
