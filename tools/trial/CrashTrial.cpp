#include "Trials.h"
#include "bench/server/ServerProcess.h"
#include "driver/Game.h"
#include "server/Requests.h"
#include "support/Offscreen.h"

#include <QTcpSocket>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace brix::bench {
namespace {

using namespace test;

constexpr long fullDiskEvery = 4;

bool isLost(const char* saver, int found, int saved)
{
    if (found < saved)
        std::cerr << "a " << saver << " saved " << saved << " coins and then found " << found << '\n';
    return found < saved;
}

/// Starts the game on the device's disk and earns coins until it is killed. Every balance that has been
/// saved goes down the pipe, the one found at the start first.
[[noreturn]] void saveForever(const Device& device, bool firstStart, bool diskFull, int pipe) noexcept
{
    const Offscreen application;
    Game game({.device = device, .untouchedDisk = !firstStart});
    if (firstStart)
        keepPhotoOnDisk(game);
    const int found = game.record().coin();
    if (diskFull) {
        constexpr rlimit fewBytes{100, 100};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    for (int saved = found; write(pipe, &saved, sizeof saved) > 0; saved = diskFull ? found : saved + 1)
        game.record().addCoin(1);
    _exit(EXIT_FAILURE);
}

/// Gives the number of starts that found less than had been saved.
int killGames(long kills, Random& random)
{
    const Device device;
    int lost = 0;
    int saved = 0;
    for (long start = 0; start <= kills; ++start) {
        int ends[2];
        const pid_t child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0)
            throw std::runtime_error("cannot start a process");
        if (child == 0) {
            close(ends[0]);
            saveForever(device, start == 0, start % fullDiskEvery == 1, ends[1]);
        }
        close(ends[1]);
        const auto readInto = [&](int& coins) { return read(ends[0], &coins, sizeof coins) > 0; };
        int found = -1;
        if (!readInto(found))
            throw std::runtime_error("a game did not start");
        lost += isLost("game", found, saved);
        saved = found;

        usleep(static_cast<useconds_t>(random.below(20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (readInto(saved)) {
        }
        close(ends[0]);
    }
    return lost;
}

class Exchange {
public:
    Exchange(const ServerProcess& process, const server::HttpRequest& request)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, process.httpPort());
        m_socket.write(QByteArray::fromStdString(
            request.method + ' ' + request.target +
            " HTTP/1.0\r\nHost: localhost\r\nAuthorization: " + request.authorization +
            "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" + request.body));
        m_socket.waitForBytesWritten();
    }

    /// The body, if the request has succeeded.
    std::optional<QByteArray> answer()
    {
        m_socket.waitForDisconnected();
        const QByteArray whole = m_socket.readAll();
        const qsizetype body = whole.indexOf("\r\n\r\n");
        return whole.mid(9, 3) == "200" && body > 0 ? std::optional(whole.mid(body + 4)) : std::nullopt;
    }

private:
    QTcpSocket m_socket;
};

/// Gives the number of starts that found less than had been acknowledged.
int killServers(long kills, Random& random)
{
    const Offscreen application;
    const QTemporaryDir data;
    int lost = 0;
    int sent = 0;
    int acknowledged = 0;
    for (long start = 0; start <= kills; ++start) {
        ServerProcess process(data.path().toStdString());
        const QByteArray stored = Exchange(process, server::test::download("ann")).answer().value();
        lost += isLost("server", intAt(parseJson(QByteArray::fromBase64(stored)), "coin"), acknowledged);

        const auto nextSave = [&sent] {
            ++sent;
            const Json record = {
                {"id", "ann"}, {"coin", sent}, {"stamp", std::to_string(Device().time + sent)}};
            return server::test::upload("ann", record.dump());
        };
        for (int uploads = 1 + random.below(5); uploads > 0; --uploads) {
            if (!Exchange(process, nextSave()).answer())
                throw std::runtime_error("a running server refused a save");
            acknowledged = sent;
        }
        if (start % fullDiskEvery == 1) {
            process.fillDisk();
            if (Exchange(process, nextSave()).answer())
                acknowledged = sent;
            if (!Exchange(process, server::test::download("ann")).answer())
                throw std::runtime_error("a server with a full disk gives no saves back");
        }
        Exchange interrupted(process, nextSave());
        usleep(static_cast<useconds_t>(random.below(2000)));
        process.crash();
        if (interrupted.answer())
            acknowledged = sent;
    }
    return lost;
}

} // namespace

bool runCrash(Amount kills)
{
    Random random(chooseSeed());
    const long each = (kills.value_or(20) + 1) / 2;
    // The games come first: a process that has started Qt cannot be forked.
    int lost = killGames(each, random);
    lost += killServers(each, random);
    report("kills", static_cast<double>(2 * each));
    report("lost_saves", lost);
    return lost == 0;
}

} // namespace brix::bench
