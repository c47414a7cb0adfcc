/*
 * Runs a real server on loopback ports and talks to it over blocking sockets, as plain HTTP or as
 * a game on a WebSocket. The fixture starts one server for each test; a test that needs other
 * settings changes the options and emplaces the server again, which destroys the old one before
 * the new one starts. Reads have no time limit, so a test goes on only when the server answers or
 * closes the connection. Many checks rely on that: waiting for a message that cannot come again
 * returns nothing once the server has hung up.
 */
#include "server/Server.h"

#include "server/Requests.h"
#include "server/net/Admission.h"
#include "wire/Codec.h"
#include "wire/Tunnel.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <mutex>

namespace brix::server::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using namespace wire;

/// A blocking connection to a port on this machine.
class Line {
public:
    explicit Line(std::uint16_t port) { m_socket.connect({asio::ip::address_v4::loopback(), port}); }

    /// Without waiting for an answer.
    void say(const std::string& bytes) { asio::write(m_socket, asio::buffer(bytes)); }

    // The buffer is a member because a read may take in more than one response; what is left over
    // belongs to the next exchange on this line. Throws when the connection closes before a whole
    // response has come.
    HttpResponse exchange(const std::string& bytes)
    {
        asio::write(m_socket, asio::buffer(bytes));
        beast::http::response<beast::http::string_body> response;
        beast::http::read(m_socket, m_buffer, response);
        return {static_cast<int>(response.result_int()), response.body()};
    }

    // Content-Length is sent even for an empty body. The host carries a port so that the settings
    // test can check that the server hands back "brix.example" without it.
    HttpResponse exchange(const HttpRequest& request)
    {
        return exchange(request.method + ' ' + request.target +
                        " HTTP/1.1\r\nHost: brix.example:80\r\nAuthorization: " + request.authorization +
                        "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" +
                        request.body);
    }

protected:
    // The socket is built from the context, so the context must be declared first; it is then also
    // destroyed last.
    asio::io_context m_io;
    tcp::socket m_socket{m_io};
    beast::flat_buffer m_buffer;
};

// Private inheritance hides the plain HTTP calls, which would break into the WebSocket framing.
// The base is built first and destroyed last, so the stream's reference to its socket stays valid.
class GameLine : Line {
public:
    /// Returns once the login has been sent.
    GameLine(const Server& server, const std::string& name, const std::string& key = ownKey)
        : Line(server.gamePort())
    {
        // The decorator is applied to the upgrade request, so it has to be set before the
        // handshake. The key is captured by value.
        m_stream.set_option(beast::websocket::stream_base::decorator(
            [key](beast::websocket::request_type& request) { request.set("Authorization", key); }));
        m_stream.handshake("localhost", "/");
        m_stream.binary(true);
        send(Login{"BRIX", name});
    }

    void send(const ClientMessage& message) { sendBytes(encode(message)); }

    void sendBytes(const std::string& bytes)
    {
        // The server may hang up while a test is still talking. The error is dropped here, and the
        // test learns of the end from await instead.
        beast::error_code closedMeanwhile;
        m_stream.write(asio::buffer(bytes), closedMeanwhile);
    }

    /// Skips other messages; nothing when the connection ends first.
    template <class Message>
    std::optional<Message> await()
    {
        // A read appends to the buffer, so the comma expression empties it before each one;
        // otherwise a message would be decoded together with its predecessor.
        for (beast::error_code error; m_buffer.clear(), m_stream.read(m_buffer, error), !error;) {
            const auto message =
                decodeServerMessage({static_cast<const char*>(m_buffer.data().data()), m_buffer.size()});
            if (const auto* wanted = std::get_if<Message>(&message.value()))
                return *wanted;
        }
        return std::nullopt;
    }

    // Messages that come before the answer are lost to later calls. Throws when the connection
    // ends without an answer.
    template <class Answer>
    Answer ask(const ClientMessage& message)
    {
        send(message);
        return await<Answer>().value();
    }

private:
    // The stream borrows the socket from Line, and false leaves out support for compression.
    beast::websocket::stream<tcp::socket&, false> m_stream{m_socket};
};

class ServerTest : public testing::Test {
protected:
    // Waiting for LoggedIn means that the server has accepted the player before the test goes on.
    // It also uses up that message, so a later wait for LoggedIn can only end with the connection.
    std::unique_ptr<GameLine> logIn(const std::string& name)
    {
        auto line = std::make_unique<GameLine>(*server, name);
        line->await<LoggedIn>().value();
        return line;
    }

    // Declared before the server so that it is destroyed after it: the files go once the server
    // has stopped.
    TemporaryFolder folder;
    // Neither "new" nor "data" exists yet, so each test also checks that the server creates
    // missing parent directories.
    ServerOptions options{.dataFolder = folder.path / "new" / "data", .robotAfter = Time(0)};
    std::optional<Server> server{options};
};

TEST_F(ServerTest, KeepsASaveAcrossARestartOnTheSamePort)
{
    Line line(server->httpPort());
    const json settings = json::parse(line.exchange(get("/game_setting.php")).body);
    EXPECT_EQ(settings["host"], "brix.example");
    EXPECT_EQ(settings["port"], server->gamePort());
    EXPECT_EQ(line.exchange(upload("ann", R"({"stamp": "1"})")).status, 200);
    // The upload has tied the name to ownKey, so a login as ann under another key is refused.
    EXPECT_TRUE(GameLine(*server, "ann", otherKey).await<Refused>());

    const auto ann = logIn("ann");
    // Pins the port that the first server listens on. The second one must bind it again right
    // after the first has let go, while ann's game is still connected.
    options.httpPort = server->httpPort();
    server.emplace(options);
    // Nothing comes because the restart has closed ann's connection.
    EXPECT_FALSE(ann->await<LoggedIn>());
    EXPECT_EQ(fromBase64(Line(options.httpPort).exchange(download("ann")).body), R"({"stamp": "1"})");
}

TEST_F(ServerTest, ATunnelledPlayerMeetsOneOnAWebSocket)
{
    const auto ann = logIn("ann");
    ann->ask<RoomJoined>(CreateGameRoom{"ann(1)", "pool85"});
    ann->send(Invite{"bob", 20, {{roomNameParameter, "ann(1)"}}});

    Line bob(server->httpPort());
    const std::string session = "?session=" + bob.exchange(post(tunnelOpenPath)).body;
    // Sends one message, then polls once and returns the first frame of the answer; further frames
    // in that answer are dropped. It therefore suits only steps where the awaited message comes
    // first.
    const auto bobAsks = [&](const ClientMessage& message) {
        std::string body;
        appendFrame(body, encode(message));
        bob.exchange(post(tunnelSendPath + session, body));
        return decodeServerMessage(splitFrames(bob.exchange(post(tunnelPollPath + session)).body)->at(0))
            .value();
    };
    EXPECT_EQ(std::get<LoggedIn>(bobAsks(Login{"BRIX", "bob"})).user.name, "bob");
    EXPECT_EQ(std::get<RoomJoined>(bobAsks(JoinRoom{"ann(1)"})).room.userCount, 2);

    // An object of the largest permitted size has to pass both ways, from WebSocket to tunnel and
    // back. Both players send the same one, and each waits for the other's.
    const Object voice{{"VOICE", Bytes(maxObjectBytes, 7)}};
    ann->send(SendObject{voice});
    EXPECT_EQ(std::get<ObjectReceived>(bobAsks(SendObject{voice})).object, voice);
    EXPECT_EQ(ann->await<ObjectReceived>().value().object, voice);
    bob.exchange(post(tunnelClosePath + session));
    EXPECT_TRUE(ann->await<UserExited>());
}

TEST_F(ServerTest, EndsAConnectionThatWaitsAloneOrTalksNonsense)
{
    // The first is a valid message, but it leaves ann alone in a room with robotAfter at zero. The
    // second cannot be decoded, and the third is one byte over the limit.
    const std::string lastWords[] = {encode(CreateGameRoom{"ann(1)", "pool81"}), "junk",
                                     std::string(maxMessageBytes + 1, '\0')};
    for (const std::string& bytes : lastWords) {
        // Each case ends its connection, so the next needs a new login.
        const auto ann = logIn("ann");
        ann->sendBytes(bytes);
        EXPECT_FALSE(ann->await<LoggedIn>());
    }
}

TEST_F(ServerTest, GivesUpOnAPlayerWhoDoesNotRead)
{
    // With the fixture's zero the lone player would be cut off for waiting, before any backlog
    // could build up.
    options.robotAfter = std::chrono::hours(1);
    server.emplace(options);
    const auto deaf = logIn("deaf");
    deaf->ask<RoomJoined>(CreateGameRoom{"deaf(1)", "pool81"});
    // One talker would be dropped for flooding long before the kernel's buffers are full, and so would one
    // who came back, so each is another player, in turn. The room goes with the deaf player.
    for (int talkers = 0; talkers < 50; ++talkers) {
        const auto talker = logIn("talker" + std::to_string(talkers));
        // The deaf player's room is the one being looked for, so an empty list means that the
        // server has dropped its owner, and the test has passed.
        if (talker->ask<RoomsFound>(FindRooms{"pool81", {}, 1}).rooms.empty())
            return;
        talker->ask<RoomJoined>(JoinRoom{"deaf(1)"});
        for (int clip = 0; clip < 4; ++clip)
            talker->send(SendObject{{{"VOICE", Bytes(maxObjectBytes)}}});
        // The answer to this join follows the clips on the same connection, so the talker does not
        // hang up before the server has read them.
        talker->ask<RoomJoined>(JoinRoom{lobbyName});
    }
    // Fifty talkers with four clips each make 200 objects of the largest size.
    FAIL() << "the server has queued 50 MB for one player";
}

TEST_F(ServerTest, AnswersBrokenHttpAndGoesOn)
{
    // These two connect and send nothing. They stay open to the end of the test, so the server
    // must serve the others beside them.
    const Line halfOpen(server->httpPort());
    const Line silent(server->gamePort());
    // The two oversized posts are refused on their announced length alone, as the data never
    // follows: the chunk size fffff stands for 1,048,575 bytes. The GET requests with a body show
    // that the body is taken in, whether counted or chunked, before the 405.
    const std::pair<std::string, int> cases[] = {
        {"\x01\x02 nonsense\r\n\r\n", 400},
        {"GET /" + std::string(100'000, 'x') + " HTTP/1.1\r\n\r\n", 413},
        {"POST /datasaver.php HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"POST /datasaver.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n", 413},
        {"GET /getboard.php HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 405},
        {"GET /getboard.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 405},
        {"POST /nowhere.php HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 404},
        {"GET / HTTP/1.0\r\n\r\n", 200},
    };
    // A fresh connection for each case, since the server may close one after a broken request.
    for (const auto& [bytes, status] : cases) {
        const HttpResponse answer = Line(server->httpPort()).exchange(bytes);
        EXPECT_EQ(answer.status, status) << bytes.substr(0, 60);
        EXPECT_FALSE(answer.body.empty()) << bytes.substr(0, 60);
    }
    // An ordinary request on the game port asks for no WebSocket upgrade, so it gets 400.
    EXPECT_EQ(Line(server->gamePort()).exchange(get("/")).status, 400);
}

/// The headers of the largest upload, sent with this key, and never its body.
std::string halfUpload(const std::string& key)
{
    return "POST /matchrecord.php HTTP/1.1\r\nAuthorization: " + key +
           "\r\nContent-Length: " + std::to_string(2 * 1024 * 1024) + "\r\n\r\n";
}

// Pads the number to the 64 characters that ownKey has, so different numbers give different keys:
// 7 becomes 63 times 'd' and then "7".
std::string keyNumbered(int number)
{
    const std::string digits = std::to_string(number);
    return "Bearer " + std::string(64 - digits.size(), 'd') + digits;
}

TEST_F(ServerTest, HalfSentUploadsHoldNothingThatOthersNeed)
{
    // Keeps the unfinished uploads open; a Line that went out of scope would close its connection
    // and free its place.
    std::vector<std::unique_ptr<Line>> holders;
    // Without a key the answer comes from the headers alone, although the body is still owed.
    for (int keyless = 0; keyless < 40; ++keyless)
        EXPECT_EQ(Line(server->httpPort()).exchange(halfUpload("")).status, 403);
    for (int key = 0; key < 40; ++key)
        holders.emplace_back(std::make_unique<Line>(server->httpPort()))->say(halfUpload(keyNumbered(key)));
    // Key 0 now has two uploads under way, so its third is turned away with 429. The other keys
    // hold one each.
    holders.emplace_back(std::make_unique<Line>(server->httpPort()))->say(halfUpload(keyNumbered(0)));
    EXPECT_EQ(Line(server->httpPort()).exchange(halfUpload(keyNumbered(0))).status, 429);

    // A voice clip through the tunnel still goes, but not with another key.
    Line bob(server->httpPort());
    const std::string session = "?session=" + bob.exchange(post(tunnelOpenPath)).body;
    std::string clip;
    appendFrame(clip, encode(SendObject{{{"VOICE", Bytes(maxObjectBytes, 7)}}}));
    // The session belongs to ownKey, so its id alone is not enough. The refused attempt must leave
    // it usable, as the next line checks.
    EXPECT_EQ(
        Line(server->httpPort()).exchange(withKey(otherKey, post(tunnelSendPath + session, clip))).status,
        403);
    EXPECT_EQ(bob.exchange(post(tunnelSendPath + session, clip)).status, 200);
}

TEST_F(ServerTest, KeepsDescriptorsForTheHttpPortAndTurnsSurplusGamesAwayAtOnce)
{
    // The server may log from a thread of its own while the test looks at the list, so both sides
    // take the lock.
    std::mutex logged;
    std::vector<std::string> lines;
    options.descriptors = 256;
    options.log = [&](std::string_view line) {
        const std::lock_guard lock(logged);
        lines.emplace_back(line);
    };
    server.emplace(options);
    const std::size_t most = server->maxGameConnections();
    EXPECT_GT(most, 100U);

    std::vector<std::unique_ptr<GameLine>> games;
    // Each game has its own name and key, so that the total is the limit being tested.
    for (std::size_t game = 0; game < most; ++game)
        games.push_back(std::make_unique<GameLine>(*server, "p" + std::to_string(game), keyNumbered(game)));
    // The constructor throws because the handshake fails: the surplus game is turned away before
    // any login.
    EXPECT_ANY_THROW(GameLine(*server, "surplus", keyNumbered(88888)));
    EXPECT_EQ(Line(server->httpPort()).exchange(get("/")).status, 200);
    games.pop_back();
    bool admitted = false;
    // The server notices the closed game in its own time. Until then a newcomer either fails the
    // handshake or gets no LoggedIn, and both count as one more attempt.
    for (int attempt = 0; attempt < 100 && !admitted; ++attempt) {
        try {
            admitted = GameLine(*server, "newcomer", keyNumbered(99999)).await<LoggedIn>().has_value();
        } catch (const std::exception&) {
            // Until the server has seen the other go.
        }
    }
    EXPECT_TRUE(admitted);
    const std::lock_guard lock(logged);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("turned newcomers away")));
}

TEST_F(ServerTest, AProxyOnMappedLoopbackIsNotOneCrowdedAddress)
{
    options.listenAddress = "::";
    server.emplace(options);
    std::vector<std::unique_ptr<Line>> lines;
    // The lines stay open together, 20 more than one address may hold, and each must still be
    // served.
    for (int line = 0; line < Admission::maxConnectionsPerAddress + 20; ++line)
        EXPECT_EQ(lines.emplace_back(std::make_unique<Line>(server->httpPort()))->exchange(get("/")).status,
                  200);
}

TEST_F(ServerTest, KeepsItsStoreFromOtherUsers)
{
    // The server has to be stopped so that the store's file can be put in place first, empty and
    // readable by others with mode 0644. Starting again must narrow it to 0600.
    server.reset();
    std::filesystem::create_directories(options.dataFolder);
    std::ofstream(options.dataFolder / storeFileName).close();
    std::filesystem::permissions(options.dataFolder / storeFileName, std::filesystem::perms(0644));
    server.emplace(options);
    EXPECT_EQ(Line(server->httpPort()).exchange(upload("ann", R"({"stamp": "1"})")).status, 200);
    // The upload has made the store write, so the "-wal" file beside it exists by now.
    for (const char* ending : {"", "-wal"}) {
        const auto file = options.dataFolder / (std::string(storeFileName) + ending);
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms(0600))
            << file;
    }
}

TEST_F(ServerTest, SeveralGamesMayOpenOneNewFolderAtOnce)
{
    options.dataFolder = folder.path / "shared";
    const auto play = [&](const std::string& name) {
        const Server own(options);
        return Line(own.httpPort()).exchange(upload(name, R"({"stamp": "1"})")).status;
    };
    std::vector<std::future<int>> games;
    // The async policy forces real threads. Deferred calls would run one after another in get, and
    // the servers would never open the folder together.
    for (const char* name : {"ann", "bob", "cy", "dee"})
        games.push_back(std::async(std::launch::async, play, name));
    for (std::future<int>& game : games)
        EXPECT_EQ(game.get(), 200);
}

TEST_F(ServerTest, ExplainsWhyItCannotStart)
{
    const auto complaint = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    // The fixture's server still holds this game port.
    EXPECT_THAT([&] { Server({.dataFolder = folder.path, .gamePort = server->gamePort()}); },
                complaint("in use"));
    // A plain file stands where the data folder should be, so no directory can be made there.
    std::ofstream(folder.path / "file") << "in the way";
    EXPECT_THAT([&] { Server({.dataFolder = folder.path / "file"}); }, complaint("cannot keep data in"));
}

} // namespace
} // namespace brix::server::test
