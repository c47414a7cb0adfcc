/*
 * Runs the HTTP port and the game port on one socket thread, and the store on another. A 100 ms
 * tick drives the game, the tunnel and the limits, and revives a port that failed to accept. A new
 * socket passes `accept` and `admit`, then goes to its port's service with a ticket that frees its
 * place when dropped. Work for the store goes through `askStore`, which posts it to the store's
 * thread and brings the completion back to `m_io`. The counters are plain integers because the
 * socket thread alone changes them.
 */
#include "server/Server.h"

#include "server/Identity.h"
#include "server/backend/BackEnd.h"
#include "server/game/Tunnel.h"
#include "server/net/Connections.h"
#include "wire/Tunnel.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <sys/resource.h>

#include <thread>

namespace brix::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;

constexpr Time tickInterval{100};
/// Beyond this the disk is hopelessly behind, and refusing is kinder than queueing.
constexpr int maxJobsInStore = 16384;
/// A trouble that goes on is logged once in this time, with how often it happened.
constexpr std::chrono::seconds complaintInterval{10};
/// The store, the listening sockets, the log and the machinery of the threads.
constexpr std::size_t descriptorsForOwnFiles = 32;

std::size_t descriptorLimit(std::size_t given)
{
    rlimit limit{};
    // A given number wins. Otherwise the process's soft limit counts, or 1024 where that is
    // unknown or unlimited.
    if (given > 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return given > 0 ? given : 1024;
    return limit.rlim_cur;
}

/// What the game port may take, so that the HTTP port, where saves and the tunnel are, never goes dark.
std::size_t gameConnectionsWithin(std::size_t descriptors)
{
    const std::size_t forHttp = std::clamp<std::size_t>(descriptors / 16, 32, 1024);
    // Compares before subtracting, since the unsigned result would wrap around. Of 1024
    // descriptors HTTP gets 64 and the server's own files 32, which leaves 928; with 64 or fewer
    // nothing is left for games.
    return descriptors > forHttp + descriptorsForOwnFiles ? descriptors - forHttp - descriptorsForOwnFiles
                                                          : 0;
}

template <class SystemClock>
Time timeOn()
{
    return std::chrono::duration_cast<Time>(SystemClock::now().time_since_epoch());
}

Store openStore(const std::filesystem::path& folder)
{
    const std::string problem = "cannot keep data in " + folder.string() + ": ";
    std::error_code error;
    // `create_directories` also gives false for a folder that already exists, so the error code
    // decides.
    if (std::filesystem::create_directories(folder, error); error)
        throw std::runtime_error(problem + error.message());
    try {
        return Store(folder / storeFileName);
    } catch (const StorageError& fault) {
        throw std::runtime_error(problem + fault.what() + " (is the folder writable?)");
    }
}

Acceptor listenOn(asio::io_context& io, const std::string& address, std::uint16_t port)
{
    try {
        // Opens, binds and listens in one step. A malformed address throws the same exception type
        // as a port in use, so both get the message below.
        return {io, tcp::endpoint(asio::ip::make_address(address), port)};
    } catch (const boost::system::system_error& fault) {
        throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) + ": " +
                                 fault.code().message());
    }
}

struct Port {
    Acceptor acceptor;
    std::function<void(Arrival)> serve;
    // Read back from the socket, so that an option of 0 yields the port which the system chose. It
    // must stay below `acceptor`, which is initialized first.
    std::uint16_t number = acceptor.local_endpoint().port();
    // True while an accept is pending, so that a tick does not start a second one.
    bool accepting = false;
};

/// Logs a trouble at once, and then once in `complaintInterval` for as long as it goes on.
class Complaint {
public:
    explicit Complaint(std::string what)
        : m_what(std::move(what))
    {}

    void happened(const Log& log, Time now)
    {
        ++m_times;
        tell(log, now);
    }

    void tell(const Log& log, Time now)
    {
        // A trouble at 50 s is logged at once. If 200 more follow before 60 s they are only
        // counted, and the first call from 60 s on logs "(200 times)". `tick` calls this too, so
        // the last count is told even when the trouble has stopped.
        if (m_times == 0 || now - m_toldAt < complaintInterval)
            return;
        log(m_what + " (" + std::to_string(std::exchange(m_times, 0)) + " times)");
        m_toldAt = now;
    }

private:
    std::string m_what;
    long m_times = 0;
    // Lets the first trouble be logged at once even when the clock is still near zero.
    Time m_toldAt = -complaintInterval;
};

} // namespace

class Server::Running {
public:
    explicit Running(ServerOptions options)
        : m_options(std::move(options))
    {
        // Starts the ticker and the first accepts while no other thread exists; their handlers
        // wait until the socket thread runs `m_io`.
        tick();
        m_socketThread = std::jthread([this] { run(); });
    }

    ~Running()
    {
        // The socket thread must have ended before any member is destroyed, since its handlers use
        // nearly all of them.
        m_io.stop();
        m_socketThread.join();
    }

    std::uint16_t httpPort() const { return m_httpPort.number; }
    std::uint16_t gamePort() const { return m_gamePort.number; }
    std::size_t maxGameConnections() const { return m_maxGameConnections; }

private:
    void run()
    {
        // An exception from a handler leaves `run`, so it is logged and the loop goes back in.
        // Otherwise the ticker's pending wait keeps `run` from returning until `m_io` is stopped.
        while (!m_io.stopped()) {
            try {
                m_io.run();
            } catch (const std::exception& fault) {
                m_options.log(fault.what());
            }
        }
    }

    void tick()
    {
        // Armed before the work below, so that an exception there costs one tick and not all later
        // ones.
        m_ticker.expires_after(tickInterval);
        m_ticker.async_wait([this](error_code) { tick(); });
        accept(m_httpPort);
        accept(m_gamePort);
        m_game.tick();
        m_tunnel.tick();
        m_admission.tick();
        m_turnedAway.tell(m_options.log, m_clock());
        m_acceptFailed.tell(m_options.log, m_clock());
    }

    /// After a failure, which mostly means that descriptors have run out, the port rests until the next tick.
    void accept(Port& port)
    {
        if (std::exchange(port.accepting, true))
            return;
        port.acceptor.async_accept([this, &port](error_code error, Socket socket) {
            port.accepting = false;
            if (error)
                return m_acceptFailed.happened(m_options.log, m_clock());
            // The next accept is started before this socket is handled, so trouble with one
            // visitor does not hold up the port.
            accept(port);
            admit(port, std::move(socket));
        });
    }

    void admit(const Port& port, Socket socket)
    {
        error_code error;
        socket.set_option(tcp::no_delay(true), error);
        const std::optional<std::string> visitor =
            Admission::visitorOf(socket.remote_endpoint(error).address());
        // A peer that has already gone has no remote endpoint. Here and at the refusals below,
        // returning closes the socket.
        if (error)
            return;
        const bool forGame = &port == &m_gamePort;
        if (forGame && m_gameConnections >= m_maxGameConnections)
            return m_turnedAway.happened(m_options.log, m_clock());
        Arrival arrival{std::move(socket)};
        // Without a visitor the address stays empty, and no limit by address applies.
        if (visitor) {
            arrival.address = *visitor;
            if (!(arrival.ticket = m_admission.admitConnection(arrival.address)))
                return;
        }
        if (forGame) {
            ++m_gameConnections;
            // The new ticket wraps the visitor's own one. When its last copy goes, the deleter
            // lowers the count, and the ticket held inside it is let go too. The count is not
            // atomic, so that must happen on the socket thread.
            arrival.ticket = {this,
                              [this, held = std::move(arrival.ticket)](const void*) { --m_gameConnections; }};
        }
        port.serve(std::move(arrival));
    }

    void handle(HttpRequest request, Respond respond)
    {
        if (Tunnel::serves(request.path()))
            return m_tunnel.handle(request, std::move(respond));
        // Filled in beforehand: this answer stands if the queue is full or the work throws. The
        // store's thread writes it and the socket thread reads it, but only after the work has
        // been posted back.
        const auto response = std::make_shared<HttpResponse>(HttpResponse{status::overloaded, "overloaded"});
        askStore(
            [this, response, request = std::move(request)](Store&) { *response = m_backEnd.handle(request); },
            [response, respond = std::move(respond)] { respond(std::move(*response)); });
    }

    void askStore(std::function<void(Store&)> work, std::function<void()> done)
    {
        // At the limit `done` runs inside this very call and `work` never does, so callers must be
        // ready for both.
        if (m_jobsInStore == maxJobsInStore)
            return done();
        ++m_jobsInStore;
        asio::post(m_storeThread, [this, work = std::move(work), done = std::move(done)]() mutable {
            try {
                work(m_store);
            } catch (const std::exception& fault) {
                // An exception that escaped a pool thread would end the process. `done` is still
                // posted, so the caller hears back either way.
                m_options.log(fault.what());
            }
            // Moved, so that the connection which it holds is let go on its own thread.
            asio::post(m_io, [this, done = std::exchange(done, nullptr)] {
                // The place is freed first, so that `done` may ask the store again, and the count
                // stays right even if it throws.
                --m_jobsInStore;
                done();
            });
        });
    }

    static std::optional<std::size_t> maxBodyBytes(std::string_view path)
    {
        return Tunnel::serves(path) ? wire::maxTunnelBodyBytes : BackEnd::maxBodyBytes(path);
    }

    /// Every large body but a tunnel's is an upload to the back end, which needs the player's key.
    int admitsBody(const HttpRequest& header)
    {
        if (Tunnel::serves(header.path()))
            return m_tunnel.admitsBody(header);
        return hashOfKey(header.authorization) ? status::ok : status::forbidden;
    }

    // In the order of their needs: the connections die with `m_io` and hold tickets of `m_admission`, and
    // the game server, the tunnel and the store's queue hold connections.
    const ServerOptions m_options;
    // Limits and intervals use the steady clock, which setting the system's date cannot move. The
    // back end gets the system clock instead.
    const Clock m_clock = timeOn<std::chrono::steady_clock>;
    Admission m_admission{m_clock};
    const std::size_t m_maxGameConnections = gameConnectionsWithin(descriptorLimit(m_options.descriptors));
    std::size_t m_gameConnections = 0;
    Complaint m_turnedAway{"game connections at their limit of " + std::to_string(m_maxGameConnections) +
                           ": turned newcomers away"};
    Complaint m_acceptFailed{"cannot accept connections, most likely for want of descriptors"};
    asio::io_context m_io{1};
    const HttpService m_httpService{m_admission, maxBodyBytes, std::bind_front(&Running::admitsBody, this),
                                    std::bind_front(&Running::handle, this)};
    Port m_httpPort{listenOn(m_io, m_options.listenAddress, m_options.httpPort),
                    [this](Arrival arrival) { serveHttp(std::move(arrival), m_httpService); }};
    // `m_game` is declared further down, but it is used only when a connection arrives, and none
    // is accepted before the constructor's body runs.
    Port m_gamePort{listenOn(m_io, m_options.listenAddress, m_options.gamePort),
                    [this](Arrival arrival) { serveGame(std::move(arrival), m_game); }};
    asio::steady_timer m_ticker{m_io};
    GameServer m_game{std::bind_front(&Running::askStore, this), m_clock, m_options.robotAfter,
                      [this](std::function<void()> task) { asio::post(m_io, std::move(task)); }};
    Tunnel m_tunnel{m_game, m_clock};

    // Opened after both ports, so a port in use is reported before the store is touched.
    Store m_store = openStore(m_options.dataFolder);
    BackEnd m_backEnd{m_store,
                      timeOn<std::chrono::system_clock>,
                      {.dataFolder = m_options.dataFolder,
                       .publicUrl = m_options.publicUrl,
                       .gamePort = m_gamePort.number,
                       .seed = std::random_device{}(),
                       .log = m_options.log}};
    int m_jobsInStore = 0;
    // Declared after the store, the back end and `m_io`, and so destroyed before them; its
    // destructor waits for the job in hand, which still uses them.
    asio::thread_pool m_storeThread{1};
    std::jthread m_socketThread;
};

// Throws `std::runtime_error`, worded for the operator, when the folder or a port cannot be used.
Server::Server(ServerOptions options)
    : m_running(std::make_unique<Running>(std::move(options)))
{}

// Defined here because `Running` must be a complete type where the `unique_ptr` destroys it.
Server::~Server() = default;

std::uint16_t Server::httpPort() const
{
    return m_running->httpPort();
}

std::uint16_t Server::gamePort() const
{
    return m_running->gamePort();
}

std::size_t Server::maxGameConnections() const
{
    // Fixed at construction, like the port numbers, so these three may be asked from any thread.
    return m_running->maxGameConnections();
}

} // namespace brix::server
