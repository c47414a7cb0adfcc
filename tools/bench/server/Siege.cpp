#include "Siege.h"

#include "GamePlayer.h"
#include "Matches.h"
#include "ServerProcess.h"
#include "server/Encoding.h"
#include "wire/IntegrityToken.h"
#include "wire/Tunnel.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace brix::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using namespace std::chrono_literals;

constexpr long defaultHonest = 10'000;
constexpr long defaultHostile = 60;
/// Each worker process plays this many at most, so that none runs short of descriptors.
constexpr long playersPerWorker = 8'000;
/// Honest players who wait in matchmaking, and so hear of every new room.
constexpr long watchers = 2'000;
constexpr int loggingInAtOnce = 20;
constexpr auto siegeTime = 20s;
constexpr auto patience = 5s;
constexpr auto restBetweenTries = 100ms;
constexpr auto probeInterval = 200ms;
constexpr char group[] = "snooker1";
constexpr int httpVersion = 11;
constexpr int searchesPerSecond = 190;
constexpr int roomsPerSecond = 190;
constexpr int opensPerSecond = 205;
constexpr int halfUploadsEach = 4;
constexpr std::size_t halfUploadBytes = 2 * 1024 * 1024;
constexpr int idleConnectionsEach = 256;
constexpr std::size_t probeUploadBytes = 100 * 1024;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

/// The kinds of hostile client, in the order in which they are dealt out.
constexpr std::string_view kinds[] = {"searcher", "spammer", "opener", "uploader", "idler"};

/// BRIX_SIEGE_KINDS, when set, names the only kinds to send, separated by commas.
bool isSent(std::string_view kind)
{
    const char* chosen = std::getenv("BRIX_SIEGE_KINDS");
    return !chosen || std::string_view(chosen).find(kind) != std::string_view::npos;
}

/// What so many hostile clients hold open on the game port at most.
long hostileGameConnections(long hostile)
{
    long connections = 0;
    for (long client = 0; client < hostile; ++client) {
        const std::string_view kind = kinds[client % std::size(kinds)];
        if (isSent(kind))
            connections += kind == "idler"                           ? idleConnectionsEach
                           : kind == "searcher" || kind == "spammer" ? 1
                                                                     : 0;
    }
    return connections;
}

/// The time between two of so many a second.
Stopwatch::duration everyOf(int perSecond)
{
    return std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(1.0 / perSecond));
}

/// Base64 as a form value.
std::string formValue(std::string_view base64)
{
    std::string value;
    for (const char c : base64)
        value += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
    return value;
}

void writeAll(int descriptor, const void* data, std::size_t size)
{
    for (const char* at = static_cast<const char*>(data); size > 0;) {
        const ssize_t written = ::write(descriptor, at, size);
        if (written <= 0)
            throw std::runtime_error("a worker's pipe broke");
        at += written;
        size -= static_cast<std::size_t>(written);
    }
}

void readAll(int descriptor, void* data, std::size_t size)
{
    for (char* at = static_cast<char*>(data); size > 0;) {
        const ssize_t got = ::read(descriptor, at, size);
        if (got <= 0)
            throw std::runtime_error("a worker ended early");
        at += got;
        size -= static_cast<std::size_t>(got);
    }
}

/// A process of its own that plays some of the honest matches.
class Worker {
public:
    Worker(std::uint16_t port, long firstPlayer, long players)
    {
        int up[2];
        int down[2];
        if (pipe(up) != 0 || pipe(down) != 0 || (m_pid = fork()) < 0)
            throw std::runtime_error("cannot start a worker");
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(up[0]);
            close(down[1]);
            _exit(play(port, firstPlayer, players, up[1], down[0]));
        }
        close(up[1]);
        close(down[0]);
        m_fromWorker = up[0];
        m_toWorker = down[1];
    }

    Worker(const Worker&) = delete;

    ~Worker()
    {
        close(m_fromWorker);
        close(m_toWorker);
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    /// Does not wait.
    bool isReady()
    {
        pollfd ready{.fd = m_fromWorker, .events = POLLIN};
        if (!m_ready && poll(&ready, 1, 0) == 1) {
            char signal = 0;
            readAll(m_fromWorker, &signal, 1);
            m_ready = true;
        }
        return m_ready;
    }

    void go() const { writeAll(m_toWorker, "g", 1); }

    RelayFigures figures() const
    {
        RelayFigures figures;
        long counts[4] = {};
        readAll(m_fromWorker, counts, sizeof counts);
        figures.players = counts[0];
        figures.unseated = counts[1];
        figures.lostMessages = counts[2];
        figures.delaysMs.resize(static_cast<std::size_t>(counts[3]));
        readAll(m_fromWorker, figures.delaysMs.data(), figures.delaysMs.size() * sizeof(double));
        return figures;
    }

private:
    static int play(std::uint16_t port, long firstPlayer, long players, int up, int down)
    {
        try {
            bool told = false;
            const RelayFigures figures = playMatches(port, firstPlayer, players, siegeTime, [&] {
                if (!std::exchange(told, true))
                    writeAll(up, "r", 1);
                pollfd go{.fd = down, .events = POLLIN};
                return poll(&go, 1, 0) == 1;
            });
            const long counts[4] = {figures.players, figures.unseated, figures.lostMessages,
                                    std::ssize(figures.delaysMs)};
            writeAll(up, counts, sizeof counts);
            writeAll(up, figures.delaysMs.data(), figures.delaysMs.size() * sizeof(double));
            return EXIT_SUCCESS;
        } catch (const std::exception& fault) {
            std::cerr << "siege worker: " << fault.what() << '\n';
            return EXIT_FAILURE;
        }
    }

    pid_t m_pid = 0;
    int m_fromWorker = -1;
    int m_toWorker = -1;
    bool m_ready = false;
};

/// The hostile clients, the honest players who wait in matchmaking, and an honest game that keeps using the
/// HTTP port, all on this process's one thread.
class Siege {
public:
    Siege(const ServerProcess& server, long firstWatcher)
        : m_server(server)
        , m_firstWatcher(firstWatcher)
    {}

    /// Returns once they are all logged in.
    void seatWatchers()
    {
        long tried = 0;
        for (int line = 0; line < loggingInAtOnce; ++line) {
            spawn([this, line, &tried]() -> awaitable<void> {
                for (long number = line; number < watchers; number += loggingInAtOnce) {
                    auto watcher = std::make_shared<GamePlayer>(m_io, m_firstWatcher + number);
                    try {
                        co_await watcher->logIn(m_server.gamePort(), group);
                        spawn([this, watcher]() -> awaitable<void> {
                            co_await drain(*watcher);
                            if (!m_over)
                                ++m_watchersCutOff;
                        });
                    } catch (const std::exception&) {
                        ++m_watchersCutOff;
                    }
                    ++tried;
                }
            });
        }
        while (tried < watchers)
            m_io.run_one();
    }

    /// Keeps the watchers' connections alive meanwhile.
    void keepWatchersUntil(const std::function<bool()>& done)
    {
        while (!done())
            m_io.run_for(10ms);
    }

    void run(long hostile, long firstHostile)
    {
        m_end = Stopwatch::now() + siegeTime;
        for (long client = 0; client < hostile; ++client) {
            const std::string_view kind = kinds[client % std::size(kinds)];
            if (!isSent(kind))
                continue;
            const long number = firstHostile + client;
            if (kind == "searcher" || kind == "spammer")
                spawn(play(number, kind == "spammer"));
            else if (kind == "opener")
                spawn(openTunnels());
            else if (kind == "uploader")
                for (int upload = 0; upload < halfUploadsEach; ++upload)
                    spawn(holdUpload());
            else
                for (int connection = 0; connection < idleConnectionsEach; ++connection)
                    spawn(idle());
        }
        spawn(probe());
        m_io.run_until(m_end + patience);
        m_over = true;
    }

    long watchersCutOff() const { return m_watchersCutOff; }
    long refused() const { return m_refused; }
    long honestHttpFailed() const { return m_honestHttpFailed; }

private:
    template <class Task>
    void spawn(Task task)
    {
        asio::co_spawn(m_io, std::move(task), asio::detached);
    }

    bool going() const { return Stopwatch::now() < m_end; }

    awaitable<void> rest()
    {
        asio::steady_timer timer(m_io, restBetweenTries);
        co_await timer.async_wait(use_awaitable);
    }

    /// Reads until the connection ends.
    static awaitable<void> drain(GamePlayer& player)
    {
        try {
            for (;;)
                co_await player.receive();
        } catch (const std::exception&) {
        }
    }

    static std::string roomName(long number, long made)
    {
        return playerId(number) + '(' + std::to_string(made) + ')';
    }

    /// What a game asks for when it looks for a quick match.
    static wire::FindRooms quickMatchSearch()
    {
        return {group,
                {{wire::isGameProperty, true},
                 {wire::groupProperty, group},
                 {wire::userCountProperty, 1},
                 {wire::hasFreePlaceProperty, true}},
                5};
    }

    /// A searcher looks for rooms, and a spammer makes them, as fast as the flood limit lets anybody.
    awaitable<void> play(long number, bool makesRooms)
    {
        const Stopwatch::duration interval = everyOf(makesRooms ? roomsPerSecond : searchesPerSecond);
        while (going()) {
            const auto player = std::make_shared<GamePlayer>(m_io, number);
            auto connected = std::make_shared<bool>(true);
            try {
                co_await player->logIn(m_server.gamePort(), group);
                spawn([this, player, connected]() -> awaitable<void> {
                    co_await drain(*player);
                    *connected = false;
                });
                asio::steady_timer timer(m_io);
                auto next = Stopwatch::now();
                for (long sent = 0; *connected && going(); ++sent) {
                    timer.expires_at(next += interval);
                    co_await timer.async_wait(use_awaitable);
                    const wire::ClientMessage message =
                        makesRooms ? wire::ClientMessage(wire::CreateGameRoom{roomName(number, sent), group})
                                   : wire::ClientMessage(quickMatchSearch());
                    co_await player->send(message);
                }
            } catch (const std::exception&) {
            }
            player->cutOff();
            if (going())
                ++m_refused;
            co_await rest();
        }
    }

    awaitable<beast::tcp_stream> connect(std::uint16_t port)
    {
        beast::tcp_stream stream(m_io);
        co_await stream.async_connect({asio::ip::address_v4::loopback(), port}, use_awaitable);
        co_return stream;
    }

    /// Nothing when the connection ends first.
    static awaitable<std::optional<Response>> exchange(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                                       const Request& request)
    {
        try {
            co_await http::async_write(stream, request, use_awaitable);
            Response response;
            co_await http::async_read(stream, buffer, response, use_awaitable);
            co_return response;
        } catch (const std::exception&) {
            co_return std::nullopt;
        }
    }

    static Request post(const std::string& target, std::string body = {}, const std::string& key = {})
    {
        Request request(http::verb::post, target, httpVersion, std::move(body));
        request.set(http::field::host, "localhost");
        if (!key.empty())
            request.set(http::field::authorization, key);
        request.prepare_payload();
        return request;
    }

    /// Opens sessions without a key.
    awaitable<void> openTunnels()
    {
        const Request open = post(wire::tunnelOpenPath);
        const Stopwatch::duration interval = everyOf(opensPerSecond);
        asio::steady_timer timer(m_io);
        auto next = Stopwatch::now();
        while (going()) {
            try {
                beast::tcp_stream stream = co_await connect(m_server.httpPort());
                beast::flat_buffer buffer;
                for (std::optional<Response> answer; going();) {
                    timer.expires_at(next += interval);
                    co_await timer.async_wait(use_awaitable);
                    if (!(answer = co_await exchange(stream, buffer, open)))
                        break;
                    if (answer->result() != http::status::ok)
                        ++m_refused;
                    if (!answer->keep_alive())
                        break;
                }
            } catch (const std::exception&) {
            }
            co_await rest();
        }
    }

    /// Sends the headers of a large match record, without a key, and never its body.
    awaitable<void> holdUpload()
    {
        Request request(http::verb::post, "/matchrecord.php", httpVersion);
        request.set(http::field::host, "localhost");
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.content_length(halfUploadBytes);
        while (going()) {
            try {
                beast::tcp_stream stream = co_await connect(m_server.httpPort());
                http::request_serializer<http::string_body> serializer(request);
                co_await http::async_write_header(stream, serializer, use_awaitable);
                beast::flat_buffer buffer;
                Response response;
                co_await http::async_read(stream, buffer, response, use_awaitable);
                ++m_refused;
            } catch (const std::exception&) {
            }
            co_await rest();
        }
    }

    /// Opens a connection to the game port and says nothing.
    awaitable<void> idle()
    {
        while (going()) {
            try {
                beast::tcp_stream stream = co_await connect(m_server.gamePort());
                char byte = 0;
                co_await stream.async_read_some(asio::buffer(&byte, 1), use_awaitable);
            } catch (const std::exception&) {
            }
            if (going())
                ++m_refused;
            co_await rest();
        }
    }

    /// An honest game that opens its tunnel and uploads a match record now and then, as a watcher.
    awaitable<void> probe()
    {
        const std::string id = playerId(m_firstWatcher);
        const std::string key = authorization(m_firstWatcher);
        const nlohmann::json record = {{"type", "snooker"},
                                       {"aclist", nlohmann::json::array()},
                                       {"pa", nlohmann::json::object()},
                                       {"pb", {{"pad", std::string(probeUploadBytes, 'x')}}}};
        const Request upload =
            post("/matchrecord.php",
                 "pid=" + id + "&d=bench&e=" + formValue(wire::integrityToken(id, "bench")) +
                     "&jsonData=" + formValue(server::toBase64(record.dump())),
                 key);
        asio::steady_timer timer(m_io);
        for (auto next = Stopwatch::now(); going();) {
            timer.expires_at(next += probeInterval);
            co_await timer.async_wait(use_awaitable);
            try {
                beast::tcp_stream stream = co_await connect(m_server.httpPort());
                beast::flat_buffer buffer;
                // Named, and without co_await in a condition, for GCC 12's coroutines.
                const Request open = post(wire::tunnelOpenPath, {}, key);
                const std::optional<Response> opened = co_await exchange(stream, buffer, open);
                bool sound = opened && opened->result() == http::status::ok;
                if (sound) {
                    const Request close = post(std::string(wire::tunnelClosePath) + "?" +
                                                   wire::tunnelSessionKey + "=" + opened->body(),
                                               {}, key);
                    const std::optional<Response> closed = co_await exchange(stream, buffer, close);
                    sound = closed && closed->result() == http::status::ok;
                }
                const std::optional<Response> uploaded = co_await exchange(stream, buffer, upload);
                if (!sound || !uploaded || uploaded->result() != http::status::ok)
                    ++m_honestHttpFailed;
            } catch (const std::exception&) {
                ++m_honestHttpFailed;
            }
        }
    }

    asio::io_context m_io{1};
    const ServerProcess& m_server;
    long m_firstWatcher;
    Stopwatch::time_point m_end;
    bool m_over = false;
    long m_watchersCutOff = 0;
    long m_refused = 0;
    long m_honestHttpFailed = 0;
};

bool besiege(const std::filesystem::path& dataFolder, long honest, long hostile)
{
    storePlayers(dataFolder, honest + watchers);
    ServerProcess server(dataFolder,
                         static_cast<std::size_t>(honest + watchers + hostileGameConnections(hostile)));

    std::vector<std::unique_ptr<Worker>> workers;
    for (long first = 0; first < honest; first += playersPerWorker)
        workers.push_back(
            std::make_unique<Worker>(server.gamePort(), first, std::min(playersPerWorker, honest - first)));
    Siege siege(server, honest);
    siege.seatWatchers();
    siege.keepWatchersUntil(
        [&] { return std::ranges::all_of(workers, [](const auto& worker) { return worker->isReady(); }); });
    for (const auto& worker : workers)
        worker->go();
    siege.run(hostile, honest + watchers);

    RelayFigures relay;
    for (const auto& worker : workers) {
        const RelayFigures part = worker->figures();
        relay.players += part.players;
        relay.unseated += part.unseated;
        relay.lostMessages += part.lostMessages;
        relay.delaysMs.insert(relay.delaysMs.end(), part.delaysMs.begin(), part.delaysMs.end());
    }
    const long lost = relay.lostMessages + siege.watchersCutOff();
    report("honest_players", static_cast<double>(relay.players));
    report("honest_unseated", static_cast<double>(relay.unseated));
    report("honest_relay_p99_ms", percentile(relay.delaysMs, 0.99));
    report("honest_lost", static_cast<double>(lost));
    report("honest_http_failed", static_cast<double>(siege.honestHttpFailed()));
    report("server_mb", server.peakMegabytes());
    report("hostile_refused", static_cast<double>(siege.refused()));
    return server.stop() && lost == 0 && relay.unseated == 0 && siege.honestHttpFailed() == 0;
}

} // namespace

bool runSiege(Amount players, Amount hostile)
{
    std::signal(SIGPIPE, SIG_IGN);
    const long pairs = (players.value_or(defaultHonest) + 1) / 2;
    return inScratchFolder("siege", [&](const auto& folder) {
        return besiege(folder, 2 * pairs, hostile.value_or(defaultHostile));
    });
}

} // namespace brix::bench
