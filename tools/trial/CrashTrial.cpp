/*
 * Kills running games and servers in the middle of their writes and checks that everything
 * reported as saved is still there. `killGames` forks a game that reports its balances down a
 * pipe, and `killServers` has several threads write to a server and keep a ledger of its answers,
 * which `countLost` compares with the database. Both work on one small disk, whose power is cut
 * after every kill and which is full on every fourth start. The games must run before the servers,
 * because Qt is started in this process only for the latter.
 */
#include "Peers.h"
#include "SmallDisk.h"
#include "Trials.h"
#include "bench/server/Population.h"
#include "bench/server/ServerProcess.h"
#include "driver/Game.h"
#include "server/Requests.h"
#include "support/Offscreen.h"

#include "server/Server.h"

#include <QBuffer>
#include <QImage>

#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace brix::bench {
namespace {

using namespace test;

// Starts 1, 5, 9 and so on meet a full disk. Start 0 never does, so there is always something
// stored first.
constexpr long fullDiskEvery = 4;

// Finding more than was reported is no loss: a process can be killed after a save has reached the
// disk but before it has told anyone.
bool isLost(const char* saver, int found, int saved)
{
    if (found < saved)
        std::cerr << "a " << saver << " saved " << saved << " coins and then found " << found << '\n';
    return found < saved;
}

/// Starts the game on the device's disk and earns coins until it is killed. Every balance that has been
/// saved goes down the pipe, the one found at the start first.
[[noreturn]] void saveForever(const Device& device, bool firstStart, bool diskFull, bool limitFiles,
                              int pipe) noexcept
{
    // Qt starts here, in the child, so that the parent stays free of it and can fork again.
    const Offscreen application;
    Game game({.device = device, .untouchedDisk = !firstStart});
    if (firstStart)
        keepPhotoOnDisk(game);
    const int found = game.record().coin();
    if (diskFull)
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Stands in for a full disk when the real one could not be filled. It comes after the game has
    // loaded, so the start itself is not limited.
    if (diskFull && limitFiles) {
        constexpr rlimit fewBytes{100, 100};
        // Going over the limit raises this signal, which would end the process. Ignored, it lets
        // the write fail with an error instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    // Each number is sent only after the save it stands for. With 10 found, 10 is sent, a coin is
    // added, then 11 is sent; a kill in between leaves 11 on the disk and 10 reported, which is
    // fine. On a full disk new coins cannot be expected to last, so the balance found at the start
    // is repeated: that one must survive.
    for (int saved = found; write(pipe, &saved, sizeof saved) > 0; saved = diskFull ? found : saved + 1)
        game.record().addCoin(1);
    // Leaves without running the destructors and exit handlers that the child has copied from its
    // parent.
    _exit(EXIT_FAILURE);
}

/// Gives the number of starts that found less than had been saved.
int killGames(long kills, Random& random, SmallDisk& disk)
{
    Device device;
    device.disk = std::make_shared<QTemporaryDir>(disk.path() + "/game-XXXXXX");
    int lost = 0;
    int saved = 0;
    // A kill is checked by the start after it, so there is one start more than `kills`.
    for (long start = 0; start <= kills; ++start) {
        const bool diskFull = start % fullDiskEvery == 1;
        const bool filled = diskFull && disk.fill();
        int ends[2];
        // Without a pipe there is no fork, and either failure gives -1.
        const pid_t child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0)
            throw std::runtime_error("cannot start a process");
        if (child == 0) {
            close(ends[0]);
            saveForever(device, start == 0, diskFull, !filled, ends[1]);
        }
        // The parent must give up its writing end. While it stayed open, the reading loop below
        // would wait forever instead of seeing the end of the pipe.
        close(ends[1]);
        const auto readInto = [&](int& coins) { return read(ends[0], &coins, sizeof coins) > 0; };
        int found = -1;
        // Waits for the child's first number, so the kill below cannot come before the game has
        // loaded. A child that ends without sending one gives the end of the pipe here.
        if (!readInto(found))
            throw std::runtime_error("a game did not start");
        // Compares with the last balance reported by the start before. Nothing has been reported
        // at start 0, so any balance passes.
        lost += isLost("game", found, saved);
        saved = found;

        // A random wait of less than 20 milliseconds makes the kills fall at different points of a
        // save.
        usleep(static_cast<useconds_t>(random.below(20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The numbers sent before the kill are still in the pipe. Each read replaces `saved` and
        // the failing one at the end leaves it alone, so the last balance reported remains.
        while (readInto(saved)) {
        }
        close(ends[0]);
        // The power goes while the disk is still full; room is made only afterwards, for the next
        // start.
        disk.cutPower();
        disk.empty();
    }
    return lost;
}

/// What the server has acknowledged, kept by the writers.
struct Ledger {
    struct Photos {
        std::string acknowledged;
        /// Those sent since, whose answers a crash cut off: each may or may not have been stored. A refused
        /// one was not.
        std::set<std::string> unanswered;
    };

    // Guards everything below while the writers run. `countLost` reads without it, once their
    // threads have been joined.
    std::mutex mutex;
    // Holds two entries for a player: under the id the highest stamp acknowledged, and under the
    // id with "/sent" the last one given out.
    std::map<std::string, long> stamps;
    std::map<std::string, Photos> photos;
    long matches = 0;
    long refused = 0;
};

constexpr long writers = 3;

/// One player's game, which saves, changes its photo and uploads matches until the server goes.
void writeUntilGone(std::uint16_t port, long player, Ledger& ledger, const std::vector<std::string>& pngs,
                    const std::string& match)
{
    using namespace server::test;
    const std::string id = playerId(player);
    // Starting at the player's number makes the writers begin with different kinds of write:
    // player 0 with a save, player 1 with a photo, player 2 with a match.
    for (long write = player;; ++write) {
        server::HttpRequest request;
        std::function<void()> acknowledge;
        std::function<void()> unanswered = [] {};
        std::unique_lock lock(ledger.mutex);
        switch (write % 3) {
        case 0: {
            // The counter lives in the ledger, not in this call, so stamps keep rising when a new
            // server and new threads take over.
            const long stamp = ++ledger.stamps[id + "/sent"];
            request = upload(id, playerRecord(player, stamp));
            // Runs after the `case` has ended, so the stamp is captured as a copy.
            acknowledge = [&, id, stamp] { ledger.stamps[id] = std::max(ledger.stamps[id], stamp); };
            break;
        }
        case 1: {
            // Steps of three through eight pictures reach them all: writes 1, 4, 7 and 10 take
            // pictures 1, 4, 7 and 2. Photos sent in a row therefore differ, and an old one can be
            // told from a new one.
            const std::string& png = pngs[static_cast<std::size_t>(write) % pngs.size()];
            request = post("/iconupload.php?pid=" + id, png);
            acknowledge = [&, id, png] {
                ledger.photos[id].acknowledged = png;
                // The photo just acknowledged has replaced whatever the earlier unanswered ones
                // may have left, so none of them is acceptable any more.
                ledger.photos[id].unanswered.clear();
            };
            unanswered = [&, id, png] { ledger.photos[id].unanswered.insert(png); };
            break;
        }
        default:
            request = post("/matchrecord.php?playerID=" + id + "&t=1",
                           "jsonData=" + escaped(server::toBase64(match)) + "&pid=" + id +
                               "&d=dev&e=" + escaped(wire::integrityToken(id, "dev")));
            acknowledge = [&] { ++ledger.matches; };
        }
        // The lock is let go while the request is under way, so that the server gets writes from
        // several players at once.
        lock.unlock();
        request.authorization = authorization(player);
        const HttpAnswer answer = sendRequest(port, request);
        lock.lock();
        // Status 0 is taken as no answer, which means the server has gone. The write may or may
        // not have been stored, so nothing is counted as acknowledged and the writer ends.
        if (answer.status == 0)
            return unanswered();
        if (answer.status == 200)
            acknowledge();
        else
            ++ledger.refused;
    }
}

/// Reads the server's database, while no server runs, and counts what was acknowledged and is not there.
int countLost(const std::filesystem::path& file, const Ledger& ledger)
{
    sqlite3* connection = nullptr;
    // Recovering from a crash can mean writing to the file, so reading rights alone would not do.
    // Without the flag to create, a missing database is an error and not a new, empty one.
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, and it has to be closed all
        // the same.
        sqlite3_close(connection);
        throw std::runtime_error("the database cannot be opened after a crash");
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(connection, sqlite3_close);
    const auto rows = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& each) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
        // A query that cannot be prepared leaves a null statement and gives no rows, so a missing
        // table looks like one in which nothing was found.
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            each(statement);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt* row, int column) {
        // Read as bytes with their length, because a PNG contains zeros at which a plain C string
        // would end.
        const void* bytes = sqlite3_column_blob(row, column);
        return bytes ? std::string(static_cast<const char*>(bytes), sqlite3_column_bytes(row, column)) : "";
    };

    int lost = 0;
    std::string verdict;
    // A sound database gives the single row "ok". Otherwise the rows describe the damage and are
    // joined into one message.
    rows("PRAGMA integrity_check", [&](sqlite3_stmt* row) { verdict += text(row, 0); });
    if (verdict != "ok") {
        std::cerr << "the database is damaged: " << verdict << '\n';
        ++lost;
    }
    std::map<std::string, long> stamps;
    rows("SELECT player, stamp FROM records",
         [&](sqlite3_stmt* row) { stamps[text(row, 0)] = sqlite3_column_int64(row, 1); });
    std::map<std::string, std::string> photos;
    rows("SELECT player, png FROM photos", [&](sqlite3_stmt* row) { photos[text(row, 0)] = text(row, 1); });
    long lastMatch = 0;
    rows("SELECT coalesce(max(serial), 0) FROM matches",
         [&](sqlite3_stmt* row) { lastMatch = sqlite3_column_int64(row, 0); });

    for (long player = 0; player < writers; ++player) {
        const std::string id = playerId(player);
        // A player without a row counts as stamp 0. A higher stamp than the acknowledged one is
        // fine, since its answer may have been cut off.
        if (const auto saved = ledger.stamps.find(id);
            saved != ledger.stamps.end() && stamps[id] < saved->second) {
            std::cerr << id << "'s save " << saved->second << " was acknowledged, and " << stamps[id]
                      << " found\n";
            ++lost;
        }
        // With photo A acknowledged and B sent but unanswered, either may be stored; any other
        // photo, or none, is a loss. Before the first acknowledgement nothing is checked.
        if (const auto sent = ledger.photos.find(id);
            sent != ledger.photos.end() && !sent->second.acknowledged.empty() &&
            photos[id] != sent->second.acknowledged && !sent->second.unanswered.contains(photos[id])) {
            std::cerr << id << "'s acknowledged photo is not there\n";
            ++lost;
        }
    }
    // Only a lower number is a loss, as matches whose answers were cut off may be stored too.
    // However many are missing, this adds one.
    if (lastMatch < ledger.matches) {
        std::cerr << ledger.matches << " matches were acknowledged, and only " << lastMatch << " found\n";
        ++lost;
    }
    return lost;
}

/// Gives the number of starts that found less than had been acknowledged.
int killServers(long kills, Random& random, SmallDisk& disk)
{
    const Offscreen application;
    const std::filesystem::path data = (disk.path() + "/server").toStdString();
    std::filesystem::create_directories(data);
    storePlayers(data, writers);
    std::vector<std::string> pngs;
    for (int colour = 0; colour < 8; ++colour) {
        QImage picture(8, 8, QImage::Format_RGB32);
        // The hues are 45 degrees apart, from 0 to 315, which makes eight different pictures.
        picture.fill(QColor::fromHsv(colour * 45, 200, 200));
        QByteArray png;
        QBuffer buffer(&png);
        picture.save(&buffer, "PNG");
        pngs.push_back(png.toStdString());
    }
    const Json match = {
        {"type", "snooker"}, {"aclist", Json::array()}, {"pa", {{"name", "Ann"}}}, {"pb", {{"name", "Bob"}}}};
    // Kept across all the starts, so each check also covers what earlier servers acknowledged.
    Ledger ledger;
    int lost = 0;
    for (long start = 0; start <= kills; ++start) {
        {
            // The inner block makes sure that this process object is gone before the power is cut
            // and the database is opened.
            ServerProcess process(data);
            std::vector<std::thread> games;
            for (long player = 0; player < writers; ++player)
                games.emplace_back(writeUntilGone, process.httpPort(), player, std::ref(ledger),
                                   std::cref(pngs), toJsonText(match).toStdString());
            // Gives the writers between 100 and 300 milliseconds, so the crash comes at a
            // different moment each time.
            usleep(static_cast<useconds_t>(100'000 + random.below(200'000)));
            bool givesSavesBack = true;
            if (start % fullDiskEvery == 1) {
                if (!disk.fill())
                    process.fillDisk();
                usleep(100'000);
                // Players must still be able to fetch their saves while nothing can be written.
                // The result is only noted here and thrown after the joins: destroying a thread
                // that has not been joined would end the whole program.
                givesSavesBack =
                    sendRequest(process.httpPort(), server::test::download(playerId(0))).status == 200;
            }
            // The writers stop only when the server has gone.
            process.crash();
            for (std::thread& game : games)
                game.join();
            if (!givesSavesBack)
                throw std::runtime_error("a server with a full disk gives no saves back");
        }
        disk.cutPower();
        disk.empty();
        lost += countLost(data / server::storeFileName, ledger);
    }
    report("acknowledged_matches", static_cast<double>(ledger.matches));
    report("refused_writes", static_cast<double>(ledger.refused));
    return lost;
}

} // namespace

bool runCrash(Amount kills)
{
    Random random(chooseSeed());
    // Shares the kills between games and servers, rounding up: 20 gives 10 each, and 7 gives 4
    // each.
    const long each = (kills.value_or(20) + 1) / 2;
    SmallDisk disk(64);
    std::cerr << "The disk is " << disk.description() << ".\n";
    int lost = 0;
    try {
        // The games come first: a process that has started Qt cannot be forked.
        lost += killGames(each, random, disk);
        lost += killServers(each, random, disk);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        // A trial that could not be carried through counts as a loss, so it cannot pass.
        ++lost;
    }
    report("kills", static_cast<double>(2 * each));
    report("lost_saves", lost);
    return lost == 0;
}

} // namespace brix::bench
