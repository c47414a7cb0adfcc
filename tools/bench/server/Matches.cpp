#include "Matches.h"

#include "GamePlayer.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <deque>

namespace brix::bench {
namespace {

namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using namespace std::chrono_literals;

constexpr char group[] = "snooker1";
constexpr int roomsFillingAtOnce = 20;
constexpr int secondsPerHeartbeat = 3;
/// How long the last messages may take before they count as lost.
constexpr auto patience = 5s;
constexpr auto pollInterval = 10ms;

class Matches {
public:
    explicit Matches(long firstPlayer)
        : m_nextPlayer(firstPlayer)
    {}

    RelayFigures play(std::uint16_t port, long players, std::chrono::seconds duration,
                      const std::function<bool()>& mayStart)
    {
        for (int filler = 0; filler < roomsFillingAtOnce; ++filler)
            start(fillRooms(port, players));
        while (m_figures.players + m_figures.unseated < players)
            m_io.run_one();

        while (!mayStart())
            m_io.run_for(pollInterval);
        const Stopwatch::time_point begin = Stopwatch::now();
        const Stopwatch::duration second = 1s;
        const long seated = std::ssize(m_seated);
        for (long index = 0; index < seated; ++index)
            start(talk(index, begin + second * index / seated, duration));
        m_figures.lostMessages = seated * (duration.count() + heartbeatsIn(duration));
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

    /// A pair that the server turns away counts as unseated; what they would have said is not counted.
    awaitable<void> fillRooms(std::uint16_t port, long players)
    {
        while (std::ssize(m_players) < players) {
            const long number = m_nextPlayer;
            m_nextPlayer += 2;
            GamePlayer& host = m_players.emplace_back(m_io, number);
            GamePlayer& guest = m_players.emplace_back(m_io, number + 1);
            const wire::CreateGameRoom create{playerId(number) + "(1)", group};
            const wire::JoinRoom join{create.name};
            const wire::UnsubscribeGroup unsubscribe{group};
            bool seated = false;
            try {
                co_await host.logIn(port, group);
                co_await guest.logIn(port, group);
                co_await host.ask<wire::RoomJoined>(create);
                co_await guest.ask<wire::RoomJoined>(join);
                for (GamePlayer* player : {&host, &guest})
                    co_await player->send(unsubscribe);
                seated = true;
            } catch (const std::exception&) {
                host.cutOff();
                guest.cutOff();
                m_figures.unseated += 2;
            }
            for (GamePlayer* player : {&host, &guest}) {
                if (!seated)
                    break;
                m_seated.push_back(player);
                start(listen(*player));
                ++m_figures.players;
            }
        }
    }

    /// Each action carries the time at which it was sent. A player whose connection is lost falls silent.
    awaitable<void> talk(long index, Stopwatch::time_point first, std::chrono::seconds duration)
    {
        const wire::SendPublic heartbeat{"!"};
        asio::steady_timer timer(m_io);
        long heartbeatsLeft = heartbeatsIn(duration);
        GamePlayer& player = *m_seated[index];
        try {
            for (auto elapsed = 0s; elapsed < duration; ++elapsed) {
                timer.expires_at(first + elapsed);
                co_await timer.async_wait(use_awaitable);
                const std::string now = std::to_string(Stopwatch::now().time_since_epoch().count());
                const wire::SendObject action{{{"ACTION", now + ";-123.45678901234567;98.76543210987654"}}};
                co_await player.send(action);
                if ((elapsed.count() + index) % secondsPerHeartbeat == 0 && heartbeatsLeft-- > 0)
                    co_await player.send(heartbeat);
            }
        } catch (const std::exception&) {
        }
    }

    awaitable<void> listen(GamePlayer& player)
    {
        try {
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
        } catch (const std::exception&) {
            // The connection is lost, and what did not arrive counts as lost.
        }
    }

    asio::io_context m_io{1};
    long m_nextPlayer;
    std::deque<GamePlayer> m_players;
    std::vector<GamePlayer*> m_seated;
    RelayFigures m_figures; ///< A message counts as lost until it arrives.
};

} // namespace

RelayFigures playMatches(std::uint16_t port, long firstPlayer, long players, std::chrono::seconds duration,
                         const std::function<bool()>& start)
{
    return Matches(firstPlayer).play(port, players, duration, start);
}

} // namespace brix::bench
