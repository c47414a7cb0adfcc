/*
 * Calls the tunnel directly, without sockets, on a clock that moves only when a test moves it. A
 * request's callback writes into a response that the fixture keeps, so a poll can stay open while
 * the test sends, closes or lets time pass, and then be looked at again. The game behind the
 * tunnel is a real one with an empty store.
 */
#include "server/game/Tunnel.h"

#include "server/Requests.h"
#include "server/store/Store.h"
#include "wire/Tunnel.h"

#include <gtest/gtest.h>

namespace brix::server::test {
namespace {

using namespace wire;
using namespace std::chrono_literals;

class TunnelTest : public testing::Test {
protected:
    /// Its status is 0 until the answer comes.
    const HttpResponse& request(const HttpRequest& request)
    {
        // The callback may run long after this returns. A deque keeps references to its elements
        // valid when more are added at the end, which a vector would not.
        HttpResponse& response = responses.emplace_back(HttpResponse{0});
        tunnel.handle(request, [&response](HttpResponse answer) { response = std::move(answer); });
        return response;
    }

    std::string open() { return "?session=" + request(post(tunnelOpenPath)).body; }
    const HttpResponse& poll(const std::string& session) { return request(post(tunnelPollPath + session)); }

    int send(const std::string& session, const std::vector<ClientMessage>& messages)
    {
        std::string body;
        for (const ClientMessage& message : messages)
            appendFrame(body, encode(message));
        return request(post(tunnelSendPath + session, body)).status;
    }

    /// Two sessions in one room, with nothing left to poll.
    std::pair<std::string, std::string> openMatch()
    {
        const std::pair sessions(open(), open());
        send(sessions.first, {Login{"BRIX", "ann"}, CreateGameRoom{"ann(1)", "pool85"},
                              Invite{"bob", 20, {{roomNameParameter, "ann(1)"}}}});
        send(sessions.second, {Login{"BRIX", "bob"}, JoinRoom{"ann(1)"}});
        // The exact counts show that these polls took everything, so the next poll of either
        // session has to wait.
        EXPECT_EQ(splitFrames(poll(sessions.first).body)->size(), 4U);
        EXPECT_EQ(splitFrames(poll(sessions.second).body)->size(), 2U);
        return sessions;
    }

    template <class Message>
    static bool brought(const HttpResponse& response)
    {
        // Looks at the first frame only, and needs a response that has been answered with at least
        // one.
        return std::holds_alternative<Message>(*decodeServerMessage(splitFrames(response.body)->at(0)));
    }

    // The time must move before the tick, which acts on what the clock then says.
    void pass(Time time)
    {
        now += time;
        tunnel.tick();
    }

    // The clock reads this field, and the game and the tunnel refer to members above them, so the
    // order of declaration matters.
    Time now{};
    Clock clock = [this] { return now; };
    Store store;
    GameServer game{directAccess(store), clock};
    Tunnel tunnel{game, clock};
    std::deque<HttpResponse> responses;
};

TEST_F(TunnelTest, APollWaitsForNewsAndASessionThatStopsPollingIsDropped)
{
    const auto [ann, bob] = openMatch();
    const HttpResponse& news = poll(bob);
    EXPECT_EQ(news.status, 0);
    send(ann, {SendPublic{"!"}});
    // The send itself completes the waiting poll, with no tick in between.
    EXPECT_TRUE(brought<PublicReceived>(news));

    const HttpResponse& nothing = poll(bob);
    // Bob's open poll ends with an empty 200 after 20 seconds. Ann has not polled since the match
    // began, so her session is gone, and bob's next poll tells him that she left.
    pass(20s);
    EXPECT_EQ(nothing.status, 200);
    EXPECT_EQ(nothing.body, "");
    EXPECT_EQ(poll(ann).status, 410);
    EXPECT_TRUE(brought<UserExited>(poll(bob)));
}

TEST_F(TunnelTest, ASessionBelongsToItsKeyAndEndsWithItsConnection)
{
    // Three ways to end a session: closing it, logging out with another message behind in the same
    // body, and sending bytes that form no message.
    const std::function<void(std::string)> endings[] = {
        [&](auto session) { request(post(tunnelClosePath + session)); },
        [&](auto session) {
            send(session, {Logout{}, SendPublic{"!"}});
        },
        [&](auto session) { EXPECT_EQ(request(post(tunnelSendPath + session, "junk")).status, 400); },
    };
    for (const auto& end : endings) {
        const std::string session = open();
        const HttpResponse& waiting = poll(session);
        // Another key is refused and must not end the session, so the open poll still has no
        // answer.
        EXPECT_EQ(request(withKey(otherKey, post(tunnelClosePath + session))).status, 403);
        EXPECT_EQ(waiting.status, 0);
        end(session);
        // The end of the session releases the poll that was waiting on it.
        EXPECT_EQ(waiting.status, 410);
        EXPECT_EQ(send(session, {}), 410);
    }
}

TEST_F(TunnelTest, OpeningTakesAKeyAndFewSessionsForEachKeyAndAddress)
{
    const auto openWith = [&](const std::string& key, const std::string& address = "") {
        HttpRequest opening = withKey(key, post(tunnelOpenPath));
        opening.address = address;
        return request(opening).status;
    };
    EXPECT_EQ(openWith(""), 403);
    EXPECT_EQ(openWith("Bearer nonsense"), 403);
    // This session counts towards the limit, so the loop starts at 1.
    const std::string first = open();
    for (int more = 1; more < Tunnel::maxSessionsPerKey; ++more)
        EXPECT_EQ(openWith(ownKey), 200);
    EXPECT_EQ(openWith(ownKey), 429);
    EXPECT_EQ(openWith(otherKey), 200);
    // Closing one session frees its place for the key.
    request(post(tunnelClosePath + first));
    EXPECT_EQ(openWith(ownKey), 200);

    // A new key for each session keeps the limit per key out of the way, so that only the address
    // can be full.
    const auto keyOf = [](int number) {
        const std::string digits = std::to_string(number);
        return "Bearer " + std::string(64 - digits.size(), 'c') + digits;
    };
    for (int key = 0; key < Tunnel::maxSessionsPerAddress; ++key)
        EXPECT_EQ(openWith(keyOf(key), "192.0.2.1"), 200);
    EXPECT_EQ(openWith(keyOf(99999), "192.0.2.1"), 429);
    // The key just refused is accepted from another address, so the refusal was due to the
    // address.
    EXPECT_EQ(openWith(keyOf(99999), "192.0.2.2"), 200);
}

TEST_F(TunnelTest, ASlowReaderIsDropped)
{
    const auto [ann, bob] = openMatch();
    // Bob leaves five of the largest clips unread. Only five seconds pass, far less than the 20 of
    // the test above, so it is the backlog that costs him his session.
    for (int clip = 0; clip < 5; ++clip, pass(1s))
        send(ann, {SendObject{{{"VOICE", Bytes(maxObjectBytes)}}}});
    EXPECT_TRUE(brought<UserExited>(poll(ann)));
    EXPECT_EQ(poll(bob).status, 410);
}

} // namespace
} // namespace brix::server::test
