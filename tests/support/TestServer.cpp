/*
 * Runs the real back end, game server and tunnel inside the test process and links devices to them
 * in memory. join() swaps a device's sockets and http fallbacks for ones that lead to the shared
 * Network. Each frame of a joined device's clock moves server time on, and traffic waits on that
 * same clock for a random delay, so nothing arrives unless frames run. Sockets, http handlers and
 * the frame connection tolerate either end going away first. Time spent in the server is tallied
 * apart from the devices' own frames.
 */
#include "support/TestServer.h"

#include "server/backend/BackEnd.h"
#include "server/game/Tunnel.h"
#include "support/Offscreen.h"
#include "wire/Tunnel.h"

#include <QScopeGuard>

#include <utility>

namespace brix::test {

server::HttpRequest forServer(const HttpRequest& request)
{
    const QUrl url(request.url);
    return {.method = request.method.toStdString(),
            .target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString(),
            .host = url.authority().toStdString(),
            .authorization = request.authorization.toStdString(),
            .body = request.body.toStdString()};
}

namespace {

HttpResponse forGame(const server::HttpResponse& response)
{
    return {response.status, QByteArray::fromStdString(response.body)};
}

/// One direction of a connection: deliveries that happen late, but in order.
class Line final : public QObject {
public:
    Line(Clock& clock, std::function<double()> delayMs)
        : m_clock(clock)
        , m_delayMs(std::move(delayMs))
    {
        connect(&clock, &Clock::frame, this, &Line::deliver);
    }

    void post(Callback delivery)
    {
        // The delay is drawn per delivery, but only the front of the queue is ever looked at. If
        // one is due at 50 ms and the next at 30 ms, the second waits for the first.
        m_queue.emplace_back(m_clock.runTime() + m_delayMs(), std::move(delivery));
    }

private:
    void deliver()
    {
        // Strictly earlier, so even a delivery without delay waits for a later frame, and one that
        // posts to its own line cannot keep this loop going.
        while (!m_queue.empty() && m_queue.front().first < m_clock.runTime()) {
            // Taken off the queue before it runs, because a delivery may post to this line again.
            const Callback delivery = std::move(m_queue.front().second);
            m_queue.pop_front();
            delivery();
        }
    }

    Clock& m_clock;
    std::function<double()> m_delayMs;
    std::deque<std::pair<double, Callback>> m_queue;
};

} // namespace

class TestServer::Network final : public QObject {
public:
    class MemorySocket;
    class MemorySockets;

    /// What the server keeps about a device. The clock stands for the device's being alive.
    struct Joined {
        TestPlatform* device;
        QPointer<Clock> clock;
        QPointer<Socket> socket;
        std::optional<server::HttpRequest> lastPoll;
        /// Its frames, without the server's work within them.
        std::chrono::nanoseconds ownTime{};
    };

    /// Runs what the server does, adding up the time it takes.
    template <typename Work>
    decltype(auto) serve(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        // The guard adds the time after the work has returned, which lets its result pass straight
        // through. Calls must not be nested, or the inner time counts twice.
        const auto counted = qScopeGuard([&] { serverTime += std::chrono::steady_clock::now() - start; });
        return std::forward<Work>(work)();
    }

    Network(const TestServer& owner, server::Time robotAfter)
        : switches(owner)
        , game(server::directAccess(m_store), m_clock, robotAfter)
    {}

    void advanceTo(server::Time time)
    {
        // Every joined device calls this each frame, and the one furthest ahead sets the time. If
        // two devices both reach 100 ms, the first moves the server there and the second changes
        // nothing.
        if (time <= now)
            return;
        now = time;
        serve([this] {
            game.tick();
            tunnel.tick();
        });
    }

    double delayMs() { return m_random.between(0, switches.maxDelayMs); }

    HttpResponse askBackEnd(const HttpRequest& request)
    {
        return switches.backEndReachable
                   ? forGame(serve([&] { return m_backEnd.handle(forServer(request)); }))
                   : HttpResponse{};
    }

    bool askTunnel(Joined& from, const HttpRequest& request, const HttpCallback& done)
    {
        const server::HttpRequest arrived = forServer(request);
        // False hands the request back to ScriptedHttp, which goes on to the path's script or to
        // askBackEnd().
        if (!switches.backEndReachable || !server::Tunnel::serves(arrived.path()))
            return false;
        // Kept so that dropConnection() can later close the tunnel in this poll's name.
        if (arrived.path() == wire::tunnelPollPath)
            from.lastPoll = arrived;
        serve([&] {
            // The tunnel may hold a request and answer it much later, so the reply looks after the
            // clock through a QPointer and is dropped if the device is gone. Each reply draws its
            // own delay and waits on its own, not in a Line.
            tunnel.handle(arrived, [this, clock = from.clock, done](const server::HttpResponse& response) {
                if (clock)
                    clock->after(delayMs(), clock, [done, answer = forGame(response)] { done(answer); });
            });
        });
        return true;
    }

private:
    // Server time starts at the default launch time of a Device. The null disk avoids making a
    // temporary directory just to read it.
    const server::Time m_startTime{Device{.disk = nullptr}.time};
    const server::Clock m_clock = [this] { return m_startTime + now; };
    Random m_random{1};
    // Members are built in order of declaration: the store and the clock must come before the back
    // end and the game that use them, and the game before the tunnel.
    server::Store m_store;
    server::BackEnd m_backEnd{m_store, m_clock};

public:
    const TestServer& switches;
    server::Time now{};
    std::chrono::nanoseconds serverTime{};
    server::GameServer game;
    server::Tunnel tunnel{game, m_clock};
    // A deque, because sockets and http handlers keep references to its elements, and these must
    // stay valid when more devices join.
    std::deque<Joined> joined;
};

class TestServer::Network::MemorySocket final : public Socket {
public:
    MemorySocket(Network& network, Clock& clock, const QByteArray& authorization, QObject* owner)
        : Socket(owner)
        , m_network(&network)
        , m_up(clock, [this] { return delayMs(); })
        , m_down(clock, [this] { return delayMs(); })
    {
        const auto pass = [this](const std::string& message) {
            m_down.post([this, bytes = QByteArray::fromStdString(message)] { emit received(bytes); });
        };
        // The server learns of the peer at once, while the device hears opened() only after a trip
        // down the line. By then the caller has the socket and has had time to connect to it.
        m_peer = network.serve([&] {
            return network.game.connect(authorization.toStdString(), {pass, [this] { reportClosed(); }});
        });
        m_down.post([this] { emit opened(); });
    }

    ~MemorySocket() override { leaveServer(); }

    void send(const QByteArray& message) override
    {
        m_up.post([this, message] {
            if (m_network)
                m_network->serve([&] { m_network->game.receive(m_peer, message.toStdString()); });
        });
    }

    // The owner hears nothing from here on. Deletion queues behind the messages already sent, so
    // those still reach the server before the destructor disconnects the peer.
    void close() override
    {
        blockSignals(true);
        m_up.post([this] { deleteLater(); });
    }

    // Breaks the connection without the device asking: the server loses the peer immediately, and
    // the device finds out after whatever is still on its way down.
    void cut()
    {
        leaveServer();
        reportClosed();
    }

private:
    double delayMs() const { return m_network ? m_network->delayMs() : 0; }

    void leaveServer()
    {
        if (m_network)
            m_network->serve([this] { m_network->game.disconnect(m_peer); });
    }

    void reportClosed()
    {
        m_down.post([this] {
            emit closed();
            // Both cut() and the server's own callback can report an end. Blocking signals after
            // the first lets listeners hear closed() once.
            blockSignals(true);
        });
    }

    QPointer<Network> m_network;
    Line m_up;
    Line m_down;
    server::PeerId m_peer = 0;
};

class TestServer::Network::MemorySockets final : public Sockets {
public:
    MemorySockets(Network& network, Joined& device)
        : m_network(&network)
        , m_device(device)
        , m_clock(*device.clock)
    {}

    Socket* open(const SocketAddress& address, const QByteArray& authorization, QObject* owner) override
    {
        if (!isListening())
            return DeadSockets(m_clock).open(address, authorization, owner);
        // Remembered for dropConnection(). The QPointer clears itself when the owner deletes the
        // socket, and a newer socket takes the older one's place.
        return m_device.socket = new MemorySocket(*m_network, m_clock, authorization, owner);
    }

    void probe(const SocketAddress&, const QObject* context, std::function<void(bool)> done) override
    {
        // Whether anyone listens is settled now, not when the answer arrives.
        m_clock.post(context, std::bind_front(std::move(done), isListening()));
    }

private:
    bool isListening() const { return m_network && m_network->switches.webSocketsAllowed; }

    QPointer<Network> m_network;
    Joined& m_device;
    Clock& m_clock;
};

TestServer::TestServer(double robotAfterSeconds)
    : m_network(std::make_unique<Network>(*this, server::Time(std::lround(robotAfterSeconds * 1000))))
{}

// Defined here because deleting the Network needs its complete type.
TestServer::~TestServer() = default;

void TestServer::join(TestPlatform& device)
{
    // The handlers below live in the device, which may outlast the server; they then find a null
    // pointer and behave as if nobody were there.
    const QPointer<Network> network = m_network.get();
    Network::Joined& joined = network->joined.emplace_back(Network::Joined{&device, &device.clock});

    device.sockets = std::make_unique<Network::MemorySockets>(*network, joined);
    device.network().otherwise = [network](const HttpRequest& request) {
        return network ? network->askBackEnd(request) : HttpResponse{};
    };
    device.network().answerLater = [network, &joined](const HttpRequest& request, const HttpCallback& done) {
        return network && network->askTunnel(joined, request, done);
    };
    // Lines up a device that joins late. With the server at 5000 ms and the device at 200 ms, the
    // head start is 4800, and the device's 300 ms means 5100 on the server.
    const server::Time headStart = network->now - server::Time(device.clock.runTime());
    QObject::connect(&device.clock, &Clock::frame, network, [network, &device, headStart] {
        network->advanceTo(headStart + server::Time(device.clock.runTime()));
    });
}

void TestServer::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        for (Network::Joined& joined : m_network->joined) {
            if (!joined.clock)
                continue;
            // As the device's own `runFrames`. The turns of the event loop serve every device at once, the
            // shown window's paint included, and so are no one device's.
            const auto start = std::chrono::steady_clock::now();
            const auto served = m_network->serverTime;
            joined.device->clock.tick();
            // A tick can run server work through the frame signal, and that part is taken out: 5
            // ms, of which 2 in the server, adds 3 to the device.
            joined.ownTime += std::chrono::steady_clock::now() - start - (m_network->serverTime - served);
            runPendingEvents();
        }
    }
}

void TestServer::runSeconds(double seconds)
{
    runFrames(static_cast<int>(std::lround(seconds * Clock::frameRate)));
}

std::chrono::nanoseconds TestServer::timeElsewhere(const TestPlatform& device) const
{
    // Everything but the given device's own share. With 2 ms in the server, 3 in device A and 4 in
    // device B, asking for A gives 6.
    std::chrono::nanoseconds elsewhere = m_network->serverTime;
    for (const Network::Joined& joined : m_network->joined) {
        if (joined.device != &device)
            elsewhere += joined.ownTime;
    }
    return elsewhere;
}

void TestServer::dropConnection(const TestPlatform& device)
{
    for (Network::Joined& joined : m_network->joined) {
        // Compared by clock, which is null once a device is destroyed, so a leftover entry does
        // not match.
        if (joined.clock != &device.clock)
            continue;
        // The cast holds because MemorySockets::open() is the only place that sets the socket.
        if (joined.socket)
            static_cast<Network::MemorySocket&>(*joined.socket).cut();
        // Over the tunnel there is no socket to cut, so the last poll is turned into a close
        // request with the same query and authorization. Taking it out means that a second drop
        // without a new poll sends nothing.
        if (auto request = std::exchange(joined.lastPoll, std::nullopt)) {
            request->target = wire::tunnelClosePath + ('?' + std::string(request->query()));
            m_network->tunnel.handle(*request, [](const server::HttpResponse&) {});
        }
    }
}

} // namespace brix::test
