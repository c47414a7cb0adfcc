/*
 * Plays out whole online sessions between simulated games that share one test server, and compares
 * the events each game heard with an exact list. A session runs from connecting to a group,
 * through a quick match and its room, to a log-out or a lost connection. Time passes only while
 * the server is run, so each step is followed by a wait before anything is checked. `heard()`
 * hands over what came since it was last asked, so each check also clears the list for the next
 * one.
 */
#include "online/OnlineGame.h"

namespace brix::test {
namespace {

struct Multiplayer : testing::Test {
    // Waits in proportion to the delay: with 120 ms at most per message it runs for at least 1.2
    // seconds, ten times that delay, so that a chain of requests and answers can finish.
    void settle() { server.runSeconds(0.2 + server.maxDelayMs / 100); }

    // Taking the "ready" here leaves the list of events empty for the caller. A failed ASSERT
    // leaves this helper alone, not the test that called it.
    void logIn(OnlineGame& game, const QString& group = "snooker1")
    {
        game.connectTo(group);
        settle();
        ASSERT_THAT(game.heard(), ElementsAre("ready"));
    }

    // Ann is settled in a room of her own before Bob asks for a match, so he is led to hers. That
    // is why she hears two events, her own entry and then his, and he hears one.
    void meet()
    {
        for (OnlineGame* game : {&ann, &bob}) {
            logIn(*game);
            game->sfs.requestQuickMatch();
            settle();
        }
        ASSERT_THAT(ann.heard(), ElementsAre("roomJoin", "userEnterRoom"));
        ASSERT_THAT(bob.heard(), ElementsAre("roomJoin"));
    }

    /// Something that our server never says, or not at a moment that a test could choose.
    static void pretend(OnlineGame& game, const wire::ServerMessage& message)
    {
        // Emitting the signal of the game's own client passes by the server and its delays; slots
        // connected directly have run when this returns.
        emit game.sfs.sfs().received(message);
    }

    // Declared ahead of the games because they are built with it; members go in reverse order, so
    // it also outlives them.
    TestServer server;
    OnlineGame ann{server, "Ann"};
    OnlineGame bob{server, "Bob"};
};

/// The parameter says whether WebSockets get through.
struct EitherTransport : Multiplayer, testing::WithParamInterface<bool> {
    // The games exist already when this runs, but they connect no earlier than the test body, so
    // the choice is in force for their first connection.
    EitherTransport() { server.webSocketsAllowed = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Multiplayer, EitherTransport, testing::Bool(),
                         [](const auto& info) { return info.param ? "WebSocket" : "Tunnel"; });

TEST_P(EitherTransport, TwoPlayersMeetAndTheirMessagesKeepTheirOrderOnAnUnevenNetwork)
{
    // Set ahead of meet(), because settle() takes its waiting time from this value.
    server.maxDelayMs = 120;
    meet();
    EXPECT_TRUE(bob.sfs.currentRoom()->name.startsWith("id-of-Ann("));
    EXPECT_EQ(ann.sfs.currentRoom()->userCount, 2);
    // The tunnel must be opened exactly when WebSockets are held back: with the parameter true the
    // list of such requests is empty, with false it is not.
    EXPECT_EQ(ann.platform.network().requestsFor("/tunnel/open").empty(), GetParam());

    ann.sfs.unSubscribeAll();
    bob.sfs.unSubscribeAll();
    QStringList expected;
    // A frame lasts about 17 ms and a message may take 120, so a later text could overtake some
    // seven earlier ones if nobody restored the order. The empty text after each shot is not in
    // `expected`: it must not arrive at all.
    for (int shot = 0; shot < 30; ++shot) {
        expected << QString("cp;%1;台").arg(shot);
        ann.sfs.sendData(expected.last());
        ann.sfs.sendData("");
        server.runFrames();
    }
    // Logging out with no wait after the last shot checks that texts still under way are
    // delivered, and ahead of the news that Ann has left.
    ann.sfs.logOut();
    settle();
    EXPECT_EQ(bob.heard(), expected << "userExitRoom");
    EXPECT_EQ(bob.sfs.currentRoom()->userCount, 1);
    // Ann gets neither her own texts back nor a "connectionLost" for a log-out that she chose.
    EXPECT_THAT(ann.heard(), IsEmpty());
    EXPECT_FALSE(ann.sfs.currentRoom());
}

TEST_P(EitherTransport, ASilentMatchLastsAndADroppedConnectionIsToldOnceToEachSide)
{
    meet();
    // Nobody sends anything for 45 seconds. Had either side been given up in that time, the lists
    // below would hold more than the one event that the drop causes.
    server.runSeconds(45);
    server.dropConnection(ann.platform);
    settle();
    EXPECT_THAT(ann.heard(), ElementsAre("connectionLost"));
    EXPECT_THAT(bob.heard(), ElementsAre("userExitRoom"));
    // A lost connection leaves the game fit to connect anew.
    logIn(ann);
}

TEST_P(EitherTransport, APlayerWhomNobodyJoinsLosesTheConnectionAndSoGetsARobot)
{
    // Different groups keep the two quick matches apart, so Ann's room stays without an opponent
    // although Bob is looking for one too. An entry of his would show up in her list as
    // "userEnterRoom".
    logIn(ann, "pool81");
    logIn(bob, "pool82");
    ann.sfs.requestQuickMatch();
    settle();
    bob.sfs.requestQuickMatch();
    server.runSeconds(13);
    EXPECT_THAT(ann.heard(), ElementsAre("roomJoin", "connectionLost"));
}

TEST_P(EitherTransport, AnotherInstallationCannotLogInUnderAPlayersId)
{
    logIn(ann);
    logIn(ann); // Connecting again is no loss of the first connection.
    // A second game under the same name, which the server must tell from Ann's own. Ann's repeated
    // log-in above succeeds, so the refusal is not merely due to the id being in use.
    OnlineGame impostor(server, "Ann");
    impostor.connectTo("snooker1");
    settle();
    EXPECT_THAT(impostor.heard(), ElementsAre("loginError"));
    EXPECT_TRUE(ann.sfs.isConnected());
}

TEST_F(Multiplayer, WhoeverLosesTheRaceForAPlaceOpensARoom)
{
    OnlineGame cat(server, "Cat");
    for (OnlineGame* game : {&ann, &bob, &cat})
        logIn(*game);
    ann.sfs.requestQuickMatch();
    settle();
    // No time passes between these two requests, so both can be told of the one free place beside
    // Ann. Bob takes it; Cat is turned away and must end in a room named after herself, without
    // hearing of the failed attempt.
    bob.sfs.requestQuickMatch();
    cat.sfs.requestQuickMatch();
    settle();
    EXPECT_EQ(bob.sfs.currentRoom()->userCount, 2);
    EXPECT_THAT(cat.heard(), ElementsAre("roomJoin"));
    EXPECT_TRUE(cat.sfs.currentRoom()->name.startsWith("id-of-Cat("));
}

TEST_F(Multiplayer, AQuickMatchWhoseOwnRoomIsRefusedEndsAsALostConnection)
{
    logIn(ann);
    ann.sfs.requestQuickMatch();
    // The order matters: the empty list of rooms makes the game try to create one, and the refusal
    // then strikes that attempt, after which there is nothing left to try.
    pretend(ann, wire::RoomsFound{});
    pretend(ann, wire::Refused{wire::Request::CreateRoom});
    settle();
    EXPECT_THAT(ann.heard(), ElementsAre("connectionLost"));
    EXPECT_FALSE(ann.sfs.isConnected());
}

TEST_F(Multiplayer, ConnectingAlwaysEndsInAnAnswer)
{
    // Connects, steps in at the moment after the log-in and gives the first event heard. With no
    // event at all, value(0) yields an empty text, which equals none of the expected outcomes.
    const auto outcomeAfter = [&](const Callback& onceLoggedIn) {
        ann.connectTo("snooker1");
        // Going frame by frame stops as soon as the log-in is answered, before the group is
        // subscribed to. The limit of 20 frames is for the case where that answer does not come.
        for (int frame = 0; frame < 20 && !ann.sfs.me(); ++frame)
            server.runFrames();
        onceLoggedIn();
        settle();
        return ann.heard().value(0);
    };
    const auto refuse = [&](wire::ErrorCode code) {
        // `code` is copied because the returned function runs after refuse() has ended.
        return [&, code] { pretend(ann, wire::Refused{wire::Request::Subscribe, code}); };
    };
    EXPECT_EQ(outcomeAfter(refuse(wire::ErrorCode::TooManyGroups)), "roomGroupSubscribeError");
    // Being subscribed already is what the game wanted, so this refusal counts as success.
    EXPECT_EQ(outcomeAfter(refuse(wire::ErrorCode::AlreadySubscribed)), "ready");
    EXPECT_EQ(outcomeAfter([&] { server.dropConnection(ann.platform); }), "connection");
    // With both ways shut there is no log-in to wait for, and the game itself has to give up
    // within the time of settle().
    server.webSocketsAllowed = server.backEndReachable = false;
    EXPECT_EQ(outcomeAfter([] {}), "connection");
}

/// Notes where the game opens its WebSockets, and lets the network behind answer.
struct NotingSockets final : Sockets {
    explicit NotingSockets(std::unique_ptr<Sockets> network)
        : network(std::move(network))
    {}

    // The address is noted before the call goes on, so it is on record whatever the network makes
    // of it.
    Socket* open(const SocketAddress& address, const QByteArray& authorization, QObject* owner) override
    {
        opened.push_back(address);
        return network->open(address, authorization, owner);
    }

    // Probes are passed on without a note, so that `opened` counts connections alone.
    void probe(const SocketAddress& address, const QObject* context, std::function<void(bool)> done) override
    {
        network->probe(address, context, std::move(done));
    }

    std::unique_ptr<Sockets> network;
    std::vector<SocketAddress> opened;
};

TEST_F(Multiplayer, AGameServerOnAnotherHostIsReachedWithTheKeyAsSecurelyAsTheBackEnd)
{
    server.webSocketsAllowed = false;
    // Whether the connection is secure follows from the scheme of the back end's root, while the
    // host comes from the settings given to connect(). The "/api" of the second root does not turn
    // up in the tunnel's address.
    const std::tuple<QString, QString, bool, QString> cases[] = {
        {"Cy", "http://brix.test", false, "http://far.test:8888/tunnel/open"},
        {"Di", "https://brix.test/api", true, "https://far.test/tunnel/open"},
    };
    for (const auto& [name, root, secure, tunnel] : cases) {
        OnlineGame game(server, name);
        game.moth.server().setServerRoot(root);
        // The wrapper first takes over the platform's sockets and is then put in their place. The
        // platform owns it from there on; the plain pointer is kept just to read the notes.
        auto* sockets = new NotingSockets(std::move(game.platform.sockets));
        game.platform.sockets.reset(sockets);
        game.sfs.connect({.GAME_HOST = "far.test", .GAME_PATH = "/api/game"}, "snooker1");
        settle();
        ASSERT_EQ(sockets->opened.size(), 1U);
        EXPECT_EQ(sockets->opened[0].secure, secure);
        EXPECT_EQ(sockets->opened[0].path, "/api/game");
        EXPECT_EQ(game.platform.network().requestsFor("/tunnel/open").at(0).url, tunnel);
        EXPECT_THAT(game.heard(), ElementsAre("ready"));
    }
}

TEST_F(Multiplayer, TheHeartbeatKeepsItsFirstIntervalRestsInTheBackgroundAndStopsOutsideARoom)
{
    // This first connection sets an interval of one second. meet() connects Ann again later, and
    // the beats counted below show that the second is still in force.
    ann.sfs.connect({.GAME_HOST = "brix.test", .GAME_HEARTBEAT = 1000}, "snooker1");
    settle();
    // Drops the "ready" of this connection, since logIn() within meet() expects to hear exactly
    // one.
    ann.heard();
    ann.sfs.activeTimer().start();
    server.runSeconds(1.1);
    // Ann is in no room yet, so the timer has stopped itself by the time the first beat was due.
    EXPECT_FALSE(ann.sfs.activeTimer().isRunning());

    meet();
    int beats = 0;
    // std::get throws for any other kind of message, so Bob must be sent nothing but public texts
    // from here on.
    QObject::connect(&bob.sfs.sfs(), &MultiplayerClient::received, [&](const wire::ServerMessage& message) {
        beats += std::get<wire::PublicReceived>(message).text == "!";
    });
    ann.sfs.activeTimer().start();
    server.runSeconds(2.5);
    ann.platform.lifecycle.setActive(false);
    server.runSeconds(2);
    // Beats come after 1 and 2 seconds of the first 2.5, and none in the 2 seconds in the
    // background.
    EXPECT_EQ(beats, 2);
    ann.platform.lifecycle.setActive(true);
    server.runSeconds(1.5);
    // Two more beats fit into 1.5 seconds because the interval is not counted afresh from the
    // return, which would give just one.
    EXPECT_EQ(beats, 4);
}

TEST_F(Multiplayer, AVoiceRecordingReachesTheOpponentUnlessItIsEmptyOrTheConnectionHasGone)
{
    // Acts out one recording from pressing to the recorder's report. The file has to be written
    // before the report, which tells the game where to find it; `meanwhile` runs while the button
    // is held.
    const auto talk = [&](const QByteArray& sound, const Callback& meanwhile = {}) {
        ann.sfs.pushToTalk(true);
        runIfSet(meanwhile);
        ann.sfs.pushToTalk(false);
        ann.platform.cache.write("voice.mp3", sound);
        emit ann.recorder.status("RECORD_FINISHED", ann.platform.cache.path("voice.mp3"));
        settle();
        return bob.heard();
    };
    meet();
    EXPECT_THAT(talk("hello"), ElementsAre("voice hello"));
    EXPECT_THAT(talk(""), IsEmpty());
    // The sound is cut to 256 KiB: of 400,000 bytes 262,144 arrive, and the word "voice " in front
    // adds 6.
    EXPECT_EQ(talk(QByteArray(400'000, 'x')).value(0).size(), 6 + 256 * 1024);
    EXPECT_THAT(talk("bye", [&] { ann.sfs.logOut(); }), ElementsAre("userExitRoom"));
    // The recorder is stopped once for each of the four talks, also for the one during which Ann
    // logged out.
    EXPECT_EQ(ann.recorder.callsOf("StopRecord").size(), 4);
}

} // namespace
} // namespace brix::test
