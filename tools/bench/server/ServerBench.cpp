#include "ServerBench.h"

#include "Matches.h"
#include "Population.h"
#include "ServerProcess.h"
#include "server/Encoding.h"
#include "wire/IntegrityToken.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <sys/resource.h>

#include <future>
#include <iostream>
#include <thread>

namespace brix::bench {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using Request = http::request<http::string_body>;

constexpr long defaultPlayers = 10'000;
constexpr long storedPerPlaying = 10;
constexpr auto playTime = 20s;
constexpr auto saveInterval = 10ms;
constexpr auto boardInterval = 40ms;
constexpr int httpVersion = 11;

Request saveRequest(long player, long stamp)
{
    const std::string id = playerId(player);
    const nlohmann::json posted = {{"userid", id}, {"k", "bench"}, {"data", playerRecord(player, stamp)}};
    Request request(http::verb::post, "/datasaver.php?v=2&e=" + wire::integrityToken(id, "bench"),
                    httpVersion, "jsonData=" + server::toBase64(posted.dump()));
    request.set(http::field::authorization, authorization(player));
    request.prepare_payload();
    return request;
}

Request boardRequest(long player, long)
{
    return {http::verb::get, "/getboard.php?v=2&playerID=" + playerId(player), httpVersion};
}

/// Sends a request for some stored player at every interval of the play time, and gives the answer times.
std::vector<double> keepAsking(std::uint16_t port, long stored, std::chrono::milliseconds interval,
                               Request (*make)(long player, long stamp))
{
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::address_v4::loopback(), port});
    socket.set_option(asio::ip::tcp::no_delay(true));
    boost::beast::flat_buffer buffer;
    std::minstd_rand chance;
    std::vector<double> timesMs;
    const Stopwatch::time_point begin = Stopwatch::now();
    for (long count = 1; interval * count <= playTime; ++count) {
        const Request request = make(static_cast<long>(chance()) % stored, count);
        std::this_thread::sleep_until(begin + interval * count);
        const Stopwatch::time_point sent = Stopwatch::now();
        http::response<http::string_body> response;
        http::write(socket, request);
        http::read(socket, buffer, response);
        timesMs.push_back(millisecondsSince(sent));
        if (response.result() != http::status::ok)
            throw std::runtime_error(std::string(request.target()) + ": " + response.body());
    }
    return timesMs;
}

bool measure(const std::filesystem::path& dataFolder, long players)
{
    const long stored = players * storedPerPlaying;
    storePlayers(dataFolder, stored);
    ServerProcess server(dataFolder);

    std::future<std::vector<double>> saves;
    std::future<std::vector<double>> boards;
    const RelayFigures relay = playMatches(server.gamePort(), 0, players, playTime, [&] {
        saves =
            std::async(std::launch::async, keepAsking, server.httpPort(), stored, saveInterval, saveRequest);
        boards = std::async(std::launch::async, keepAsking, server.httpPort(), stored, boardInterval,
                            boardRequest);
        return true;
    });
    report("players", static_cast<double>(relay.players));
    report("lost_messages", static_cast<double>(relay.lostMessages));
    report("relay_p99_ms", percentile(relay.delaysMs, 0.99));
    report("server_mb", server.peakMegabytes());
    report("board_p99_ms", percentile(boards.get(), 0.99));
    report("save_p99_ms", percentile(saves.get(), 0.99));
    return server.stop() && relay.lostMessages == 0 && relay.unseated == 0;
}

} // namespace

bool runServer(Amount players)
{
    const long pairs = (players.value_or(defaultPlayers) + 1) / 2;
    return inScratchFolder("server benchmark",
                           [&](const auto& folder) { return measure(folder, 2 * pairs); });
}

} // namespace brix::bench
