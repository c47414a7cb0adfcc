/*
 * Plays whole games against a GameServer in one thread, without sockets. A Player is the far end
 * of a connection: it encodes what it sends and decodes what comes back into an inbox, from which
 * tests take messages in order. The fixture supplies the clock, the store and the queues for store
 * jobs and postponed tasks, so a test decides when time passes and when slow work is done. The
 * tests cover logins, rooms, searches, buddies, invitations and the limits that end a connection.
 */
#include "server/game/GameServer.h"

#include "server/Requests.h"
#include "server/store/Store.h"
#include "wire/Limits.h"
#include "wire/Text.h"

#include <gtest/gtest.h>

namespace brix::server::test {
namespace {

using namespace wire;
using namespace std::chrono_literals;

/// One game's end of a connection.
class Player {
public:
    // Both callbacks keep this, so a Player must not move once it is built. Inbox and closed are
    // declared before m_id and therefore exist even if the server calls back from within connect.
    // A message that cannot be decoded makes value() throw and fails the test.
    Player(GameServer& server, const std::string& key)
        : m_server(server)
        , m_id(server.connect(
              key, {[this](std::string bytes) { inbox.push_back(decodeServerMessage(bytes).value()); },
                    [this] { closed = true; }}))
    {}

    Player& send(const ClientMessage& message) { return sendBytes(encode(message)); }

    Player& sendBytes(const std::string& bytes)
    {
        m_server.receive(m_id, bytes);
        return *this;
    }

    // Ends the connection without a Logout, as a lost network would.
    void vanish() { m_server.disconnect(m_id); }

    /// The first message of this kind, which is taken out together with all before it. Throws without one.
    template <class Message>
    Message take()
    {
        const auto found =
            std::ranges::find_if(inbox, [](auto& any) { return std::holds_alternative<Message>(any); });
        // When nothing was found the index equals the size, and at() throws. The message is copied
        // out before the erase destroys it.
        Message message = std::get<Message>(inbox.at(found - inbox.begin()));
        inbox.erase(inbox.begin(), found + 1);
        return message;
    }

    // Skips whatever arrived before the refusal, so a test need not empty the inbox first.
    ErrorCode refusalOf(const ClientMessage& message) { return send(message).take<Refused>().code; }

    std::vector<ServerMessage> inbox;
    bool closed = false;

private:
    GameServer& m_server;
    PeerId m_id;
};

class GameServerTest : public testing::Test {
protected:
    // A deque leaves its elements in place when it grows at the end. The references handed out
    // here, and the this in the callbacks, depend on that.
    Player& connect(const std::string& key = ownKey) { return players.emplace_back(server, key); }

    Player& logIn(const std::string& name, const std::string& group = "pool81")
    {
        Player& player = connect().send(Login{"BRIX", name}).send(SubscribeGroup{group});
        // Waiting for the subscription also takes out the answer to the login, so the inbox starts
        // without leftovers. Being subscribed, the player from now on hears of new rooms in the
        // group.
        player.take<GroupSubscribed>();
        return player;
    }

    static void pairUp(Player& host, Player& guest, const std::string& room = "ann(1)")
    {
        host.send(CreateGameRoom{room, "pool81"});
        guest.send(JoinRoom{room}).take<RoomJoined>();
        // Drops the host's own RoomAdded and RoomJoined along with it.
        host.take<UserEntered>();
    }

    static std::vector<Room> quickMatchRooms(Player& player, const std::string& group = "pool81")
    {
        // Looks for a game room of the group in which one player sits and a place is free, and
        // asks for five at most.
        const std::vector<MatchTerm> terms = {{isGameProperty, true},
                                              {groupProperty, group},
                                              {userCountProperty, 1},
                                              {hasFreePlaceProperty, true}};
        return player.send(FindRooms{group, terms, 5}).take<RoomsFound>().rooms;
    }

    void pass(Time time)
    {
        // The clock has to move first, so that tick already sees the new time.
        now += time;
        server.tick();
    }

    void finishStoreJobs()
    {
        for (; !storeJobs.empty(); storeJobs.pop_front())
            storeJobs.front()();
    }

    void finishLaterTasks()
    {
        // A task may queue another while it runs. Adding at the end leaves the running one in
        // place, and the loop goes on until none is left.
        for (; !laterTasks.empty(); laterTasks.pop_front())
            laterTasks.front()();
    }

    Time now{};
    Store store;
    bool storeIsSlow = false;
    std::deque<std::function<void()>> storeJobs;
    // Store jobs pass through a queue but normally run at once, so an answer is there before send
    // returns. The last callback reads deferring and laterTasks, which are declared further down,
    // so it may run only once the fixture is complete.
    GameServer server{[this](auto work, auto done) {
                          storeJobs.push_back(std::bind_front(directAccess(store), work, done));
                          if (!storeIsSlow)
                              finishStoreJobs();
                      },
                      [this] { return now; }, GameServer::defaultRobotAfter,
                      [this](auto task) {
                          if (deferring)
                              laterTasks.push_back(std::move(task));
                          else
                              task();
                      }};
    bool deferring = false;
    std::deque<std::function<void()>> laterTasks;
    std::deque<Player> players;
};

TEST_F(GameServerTest, OnlyThePlayersOwnKeyLogsIn)
{
    Player& ann = logIn("ann");
    EXPECT_EQ(connect(otherKey).refusalOf(Login{"BRIX", "ann"}), ErrorCode::WrongKey);
    // Without a key not even a free name can be had.
    EXPECT_EQ(connect("").refusalOf(Login{"BRIX", "bob"}), ErrorCode::WrongKey);
    EXPECT_EQ(connect().refusalOf(Login{"OTHER", "bob"}), ErrorCode::UnknownZone);
    EXPECT_EQ(connect().refusalOf(Login{"BRIX", ""}), ErrorCode::BadName);
    // The code is compared as a bare number, so renumbering the enumeration would fail here.
    // Subscribing twice is refused but does not cost the connection.
    EXPECT_EQ(static_cast<int>(ann.refusalOf(SubscribeGroup{"pool81"})), 24);
    EXPECT_FALSE(ann.closed);

    // A second login with the right key replaces the first connection instead of being refused.
    EXPECT_FALSE(logIn("ann").closed);
    EXPECT_TRUE(ann.closed);
}

TEST_F(GameServerTest, TwoPlayersMeetAndOnlyTheyHearEachOther)
{
    Player& ann = logIn("ann");
    Player& bob = logIn("bob");
    Player& eve = logIn("eve");
    EXPECT_TRUE(quickMatchRooms(ann).empty());
    EXPECT_EQ(ann.send(CreateGameRoom{"ann(5)", "pool81"}).take<RoomAdded>().room.name, "ann(5)");
    EXPECT_EQ(ann.take<RoomJoined>().room.userCount, 1);
    EXPECT_EQ(bob.take<RoomAdded>().room.name, "ann(5)");
    EXPECT_TRUE(quickMatchRooms(bob, "pool82").empty());

    const int room = quickMatchRooms(bob).at(0).id;
    EXPECT_EQ(bob.send(JoinRoom{room}).take<RoomJoined>().users.size(), 2U);
    EXPECT_EQ(ann.take<UserEntered>().room.userCount, 2);
    // With two players the room is full: a search no longer finds it, and joining it directly is
    // refused.
    EXPECT_TRUE(quickMatchRooms(eve).empty());
    EXPECT_EQ(eve.refusalOf(JoinRoom{room}), ErrorCode::RoomFull);

    ann.send(UnsubscribeGroup{"pool81"});
    const Object shot{{"ACTION", "sk;1;2"}};
    // Eve speaks both before and in the lobby. Had her object leaked into the game room, the first
    // one ann takes below would name eve as its sender.
    eve.send(SendObject{{{"ACTION", "tr;;"}}})
        .send(JoinRoom{"lobby"})
        .send(SendPublic{"boo"})
        .take<RoomJoined>();
    bob.send(SendObject{shot}).send(SendPublic{"!"}).send(Logout{});
    const auto received = ann.take<ObjectReceived>();
    EXPECT_EQ(received.sender, "bob");
    EXPECT_EQ(received.object, shot);
    EXPECT_EQ(ann.take<PublicReceived>().text, "!");
    EXPECT_EQ(ann.take<UserExited>().userName, "bob");
    // The sender gets no echo of his own messages, and eve, sitting elsewhere, hears nothing of
    // the pair.
    EXPECT_TRUE(bob.closed && bob.inbox.empty() && eve.inbox.empty());
}

TEST_F(GameServerTest, ARoomTakesANewcomerOnlyUntilItsMatchBegins)
{
    Player& ann = logIn("ann");
    Player& bob = logIn("bob");
    Player& cy = logIn("cy");
    pairUp(ann, bob);
    // The match has not begun yet, so the place of bob becomes free and cy can take it.
    bob.vanish();
    cy.send(JoinRoom{quickMatchRooms(cy).at(0).id});
    // Leaving the group while the room is full is what begins the match. From then on the place
    // that cy gives up stays closed, and RoomFull is the answer with only one player inside.
    ann.send(UnsubscribeGroup{"pool81"});
    cy.send(JoinRoom{"lobby"});
    EXPECT_TRUE(quickMatchRooms(cy).empty());
    EXPECT_EQ(cy.refusalOf(JoinRoom{"ann(1)"}), ErrorCode::RoomFull);
    // The room goes with its last player, which changes the refusal from RoomFull to NoSuchRoom.
    ann.vanish();
    EXPECT_EQ(cy.refusalOf(JoinRoom{"ann(1)"}), ErrorCode::NoSuchRoom);
}

TEST_F(GameServerTest, RoomsAreNamedAfterTheirCreatorsAndSearchesAreLimited)
{
    Player& ann = logIn("ann");
    EXPECT_EQ(ann.refusalOf(CreateGameRoom{"bob(1)", "pool81"}), ErrorCode::BadName);
    ann.send(CreateGameRoom{"ann(1)", "pool81"});
    EXPECT_EQ(ann.refusalOf(CreateGameRoom{"ann(1)", "pool81"}), ErrorCode::RoomExists);
    EXPECT_EQ(ann.refusalOf(JoinRoom{"ann(1)"}), ErrorCode::RoomFull);
    // Together with the room of ann six rooms now match, one more than the search asks for.
    for (const std::string name : {"a", "b", "c", "d", "e"})
        logIn(name).send(CreateGameRoom{name + "(1)", "pool81"});
    EXPECT_EQ(quickMatchRooms(ann).size(), 5U);
}

TEST_F(GameServerTest, NoRoomNameReadsAsAnotherPlayers)
{
    Player& v = logIn("V");
    Player& v9 = logIn("V(9");
    // A name has to be the creator's own, followed by one number in brackets and nothing else.
    // "V(9(1)" would read as a room of the player "V(9", who may indeed create it below.
    for (const std::string name : {"V(9(1)", "V(x)", "V(1)(2)", "V(1) "})
        EXPECT_EQ(v.refusalOf(CreateGameRoom{name, "pool81"}), ErrorCode::BadName) << name;
    EXPECT_EQ(v9.send(CreateGameRoom{"V(9(1)", "pool81"}).take<RoomJoined>().room.name, "V(9(1)");
    EXPECT_EQ(v.send(CreateGameRoom{"V(2)", "pool81"}).take<RoomJoined>().room.name, "V(2)");
}

TEST_F(GameServerTest, ASearchFindsEachRoomAsItIsNow)
{
    Player& ann = logIn("ann");
    Player& bob = logIn("bob");
    Player& cy = logIn("cy");
    // Searches by the two properties that change as players come and go, so a stale entry would
    // show up at once.
    const auto found = [&](int users, bool freePlace) {
        const std::vector<MatchTerm> terms = {{userCountProperty, users}, {hasFreePlaceProperty, freePlace}};
        std::vector<std::string> names;
        for (const Room& room : cy.send(FindRooms{"pool81", terms, 5}).take<RoomsFound>().rooms)
            names.push_back(room.name);
        return names;
    };
    using Names = std::vector<std::string>;
    pairUp(ann, bob);
    EXPECT_EQ(found(2, false), Names{"ann(1)"});
    bob.send(JoinRoom{"lobby"});
    EXPECT_EQ(found(1, true), Names{"ann(1)"});
    bob.send(JoinRoom{"ann(1)"});
    // From here the match is on. The departure of bob then lowers the count to 1 without freeing a
    // place, unlike his move to the lobby above.
    ann.send(UnsubscribeGroup{"pool81"});
    EXPECT_EQ(found(2, false), Names{"ann(1)"});
    bob.vanish();
    EXPECT_EQ(found(1, false), Names{"ann(1)"});
    EXPECT_EQ(found(1, true), Names{});
    ann.vanish();
    EXPECT_EQ(found(1, false), Names{});
}

TEST_F(GameServerTest, ARoomMakerIsHeldBackAndACrowdHearsOfFewNewRooms)
{
    Player& spammer = logIn("spammer");
    // Five rooms at once are allowed, and the sixth ends the connection.
    for (int room = 1; room <= 5; ++room)
        spammer.send(CreateGameRoom{roomName("spammer", room), "pool81"}).take<RoomJoined>();
    EXPECT_TRUE(spammer.send(CreateGameRoom{"spammer(6)", "pool81"}).closed);

    constexpr int crowd = 1000;
    for (int watcher = 0; watcher < crowd; ++watcher)
        logIn("watcher" + std::to_string(watcher)).inbox.clear();
    // Announcements are counted per listener, so a single new room costs as many as the crowd is
    // large. Five seconds' worth can be spent at once, which divided by the crowd gives the number
    // of rooms that get announced.
    const int burst = 5 * Rooms::announcementsPerSecond / crowd;
    // A new maker for each room keeps the limit on a single maker out of play. They subscribe to
    // pool82 so as not to enlarge the crowd, and the last ten rooms go unannounced.
    for (int maker = 0; maker < burst + 10; ++maker)
        logIn("maker" + std::to_string(maker), "pool82")
            .send(CreateGameRoom{"maker" + std::to_string(maker) + "(1)", "pool81"});
    // Player 0 is the spammer, so player 1 is the first watcher.
    EXPECT_EQ(std::ssize(players[1].inbox), burst);
    // After a second there is enough for another announcement. The ten that were dropped are not
    // made up for, but the new room is heard of.
    pass(1s);
    logIn("late", "pool82").send(CreateGameRoom{"late(1)", "pool81"});
    EXPECT_EQ(std::get<RoomAdded>(players[1].inbox.back()).room.name, "late(1)");
}

TEST_F(GameServerTest, ACrowdHearsOfNewRoomsLaterInTheirOrderWhoeverComesOrGoesMeanwhile)
{
    constexpr int crowd = 300;
    for (int watcher = 0; watcher < crowd; ++watcher)
        logIn("watcher" + std::to_string(watcher)).inbox.clear();
    // From here announcements to the crowd wait in laterTasks. The watchers were logged in before,
    // with tasks still running at once.
    deferring = true;
    Player& ann = logIn("ann");
    ann.send(CreateGameRoom{"ann(1)", "pool81"});
    // The maker does not wait for the queue: she hears of her room at once, and before she joins
    // it.
    EXPECT_EQ(ann.take<RoomAdded>().room.name, "ann(1)");
    EXPECT_EQ(ann.take<RoomJoined>().room.name, "ann(1)");
    EXPECT_TRUE(players[crowd - 1].inbox.empty());

    // Only one portion is delivered before the last watcher leaves, another player arrives and a
    // second room opens. The rest of the delivery has to cope with a list of listeners that has
    // changed meanwhile.
    laterTasks.front()();
    laterTasks.pop_front();
    players[crowd - 1].vanish();
    Player& late = logIn("late");
    logIn("bob", "pool82").send(CreateGameRoom{"bob(1)", "pool81"});
    finishLaterTasks();

    const auto added = [](const Player& player) {
        std::vector<std::string> names;
        for (const ServerMessage& message : player.inbox)
            names.push_back(std::get<RoomAdded>(message).room.name);
        return names;
    };
    using Names = std::vector<std::string>;
    for (int watcher = 0; watcher < crowd - 1; ++watcher)
        ASSERT_EQ(added(players[watcher]), (Names{"ann(1)", "bob(1)"})) << watcher;
    EXPECT_EQ(added(players[crowd - 1]), Names{});
    // Whoever subscribes while the first room is still being announced hears of it too, and in the
    // right order.
    EXPECT_EQ(added(late), (Names{"ann(1)", "bob(1)"}));
    // Ann took her own announcement above and must not get it a second time.
    EXPECT_EQ(added(ann), Names{"bob(1)"});
}

TEST_F(GameServerTest, AFriendsRoomSeatsTheInviteeAlone)
{
    Player& ann = logIn("ann", "pool85");
    Player& bob = logIn("bob", "pool85");
    Player& eve = logIn("eve", "pool85");
    // A room in this group keeps its second place for an invited player, so before any invitation
    // it is closed to everyone else.
    ann.send(CreateGameRoom{"ann(1)", "pool85"});
    EXPECT_EQ(eve.refusalOf(JoinRoom{"ann(1)"}), ErrorCode::RoomFull);
    // The invitation names the room in its parameters. That opens the place for bob, not for eve.
    ann.send(Invite{"bob", 20, {{roomNameParameter, "ann(1)"}}});
    EXPECT_EQ(eve.refusalOf(JoinRoom{"ann(1)"}), ErrorCode::RoomFull);
    EXPECT_EQ(bob.send(JoinRoom{"ann(1)"}).take<RoomJoined>().room.userCount, 2);
}

TEST_F(GameServerTest, OnlyWaitingAloneForAQuickMatchOrNeverLoggingInEndsAConnection)
{
    // One connection of each kind: not logged in, logged in without a room, in the lobby, waiting
    // for a friend, and two in a match. After an hour only the first has been closed.
    Player& stranger = connect();
    Player& idle = logIn("idle");
    Player& inLobby = logIn("lobbyist", "pool85").send(JoinRoom{"lobby"});
    Player& inviter = logIn("inviter", "pool85").send(CreateGameRoom{"inviter(1)", "pool85"});
    Player& ann = logIn("ann");
    Player& bob = logIn("bob");
    pairUp(ann, bob);
    pass(1h);
    EXPECT_TRUE(stranger.closed);
    EXPECT_FALSE(idle.closed || inLobby.closed || inviter.closed || ann.closed || bob.closed);

    Player& waiting = logIn("cy").send(CreateGameRoom{"cy(1)", "pool81"});
    // Puts ann alone in a room that is an hour old. Her wait counts from now, so she outlasts the
    // next 11,999 ms just as cy does.
    bob.vanish();
    pass(11999ms);
    EXPECT_FALSE(waiting.closed || ann.closed);
    // Completes 12 seconds, the moment at which a lonely wait ends.
    pass(1ms);
    EXPECT_TRUE(waiting.closed && ann.closed);
}

TEST_F(GameServerTest, BuddiesAreRememberedAndWatched)
{
    const Variables nickname{{nicknameVariable, "Bobby"}};
    // Bob is gone before anyone adds him. His nickname is kept for later, while busy lasts only as
    // long as his connection.
    logIn("bob").send(SetBuddyVariables{nickname}).send(SetBuddyVariables{{{"busy", true}}}).vanish();
    Player& first = logIn("ann");
    EXPECT_EQ(first.send(AddBuddy{"bob"}).take<BuddyAdded>().buddy.variables, nickname);
    EXPECT_EQ(first.refusalOf(AddBuddy{"bob"}), ErrorCode::AlreadyBuddy);
    // Adding oneself gets the same answer as adding an unknown name.
    EXPECT_EQ(first.refusalOf(AddBuddy{"ann"}), ErrorCode::NoSuchPlayer);
    EXPECT_EQ(first.refusalOf(AddBuddy{"nobody"}), ErrorCode::NoSuchPlayer);

    // A new connection for ann shows that the list comes from the store and not from the old
    // session.
    Player& ann = logIn("ann");
    EXPECT_FALSE(ann.send(LoadBuddyList{}).take<BuddyList>().buddies.at(0).online);
    Player& bob = logIn("bob");
    EXPECT_EQ(bob.send(LoadBuddyList{}).take<BuddyList>().ownVariables, nickname);
    EXPECT_TRUE(ann.take<BuddyOnlineChanged>().buddy.online);

    const Variables screenName{{"screenname", "Bobby"}};
    EXPECT_EQ(bob.send(SetUserVariables{screenName}).take<UserVariablesUpdated>().user.variables, screenName);
    // Ann shares no room with bob: being his buddy is enough to hear of his user variables.
    EXPECT_EQ(ann.take<UserVariablesUpdated>().user.variables, screenName);
    EXPECT_EQ(ann.send(LoadBuddyList{}).take<BuddyList>().buddies.at(0).userVariables, screenName);
    bob.send(SetBuddyVariables{{{"busy", true}}});
    // A change adds to the variables: the nickname and busy make two.
    EXPECT_EQ(ann.take<BuddyVariablesUpdated>().buddy.variables.size(), 2U);
    bob.vanish();
    const Buddy gone = ann.take<BuddyOnlineChanged>().buddy;
    EXPECT_TRUE(!gone.online && gone.variables == nickname);

    ann.send(RemoveBuddy{"bob"}).take<BuddyRemoved>();
    // After the removal, the login of bob is no news for ann any more.
    logIn("bob").send(LoadBuddyList{});
    EXPECT_TRUE(ann.inbox.empty());
    EXPECT_TRUE(store.buddies("ann").empty());
}

TEST_F(GameServerTest, ABuddyListNeverOutgrowsItsMessage)
{
    logIn("bob");
    // Fills the list directly in the store, which is quicker and does not require these players to
    // exist.
    for (std::size_t i = 0; i < maxBuddies; ++i)
        store.addBuddy("ann", std::to_string(i));
    EXPECT_EQ(logIn("ann").refusalOf(AddBuddy{"bob"}), ErrorCode::BuddyListFull);
}

TEST_F(GameServerTest, AnInvitationIsAnsweredOnceInTimeAndByTheInviteeAlone)
{
    Player& ann = logIn("ann");
    Player& bob = logIn("bob");
    const Variables parameters{{"roomname", "ann(1)"}, {"gametype", "pool8"}};
    // Sends an invitation and returns it as bob receives it, with the id that an answer has to
    // carry.
    const auto invite = [&] {
        ann.send(Invite{"bob", 20, parameters});
        return bob.take<Invited>().invitation;
    };
    const Invitation invitation = invite();
    EXPECT_EQ(std::tie(invitation.inviter.name, invitation.seconds, invitation.parameters),
              std::tuple("ann", 20, parameters));
    // Answering an invitation meant for somebody else ends the connection.
    EXPECT_TRUE(logIn("eve").send(AnswerInvitation{invitation.id, replyRefuse}).closed);
    // After the full 20 seconds an answer still counts. The second answer is dropped, or it would
    // still be in the inbox of ann when the loop below expects it to be empty.
    pass(20s);
    bob.send(AnswerInvitation{invitation.id, replyAccept}).send(AnswerInvitation{invitation.id, replyRefuse});
    EXPECT_EQ(ann.take<InvitationAnswered>().reply, replyAccept);

    // Four ways to end an invitation: time running out, a newer one to the same player, the
    // inviter changing rooms and the inviter leaving. The last has to stay last, since ann can
    // invite nobody after it. pop_back removes her own RoomJoined, so that the inbox is empty
    // again.
    const std::function<void()> endings[] = {[&] { pass(23s); }, invite,
                                             [&] { ann.send(JoinRoom{"lobby"}).inbox.pop_back(); },
                                             [&] { ann.vanish(); }};
    for (const auto& end : endings) {
        const int id = invite().id;
        end();
        bob.send(AnswerInvitation{id, replyAccept});
        // An answer that comes too late is an honest mistake: ann hears nothing, and bob keeps his
        // connection.
        EXPECT_TRUE(ann.inbox.empty() && !bob.closed);
    }
}

TEST_F(GameServerTest, NonsenseAndFloodsCostTheConnection)
{
    EXPECT_TRUE(connect().send(JoinRoom{"lobby"}).closed);
    EXPECT_TRUE(logIn("ann").send(Login{"BRIX", "bob"}).closed);
    // The second login is cut off before it claims the name.
    EXPECT_FALSE(store.isClaimed("bob"));
    EXPECT_TRUE(logIn("ann").sendBytes("\xff").closed);

    int flooders = 0;
    // Counts the messages a new player gets through before being closed, and gives up at 2000. A
    // new name each time ensures that no allowance is shared.
    const auto toleratedOf = [&](auto messageNumber) {
        Player& player = logIn("flooder" + std::to_string(++flooders));
        int count = 0;
        while (count < 2000 && !player.send(messageNumber(count)).closed)
            ++count;
        return count;
    };
    // With the Login and SubscribeGroup from logIn these make 1000 messages in a row.
    EXPECT_EQ(toleratedOf([](int) { return SendPublic{"!"}; }), 998);
    // Size counts as well: far fewer messages get through when they carry objects of the full
    // size.
    EXPECT_EQ(toleratedOf([](int) { return SendObject{{{"VOICE", Bytes(maxObjectBytes)}}}; }), 4);
    EXPECT_EQ(toleratedOf([](int n) { return SetUserVariables{{{std::to_string(n), true}}}; }), 4);
    // At 100 messages a second the allowance refills fast enough, and the count reaches its cap
    // with the connection still open.
    EXPECT_EQ(toleratedOf([&](int) { return pass(10ms), SendPublic{"!"}; }), 2000);
}

TEST_F(GameServerTest, ComingBackRenewsNoAllowance)
{
    // Five rooms at once, then one a second, however often the maker reconnects in between.
    for (int room = 1; room <= 5; ++room) {
        // Taking RoomJoined proves that the room was really created; without it the test would
        // throw.
        logIn("spammer").send(CreateGameRoom{roomName("spammer", room), "pool81"}).take<RoomJoined>();
        if (room % 2 == 0)
            players.back().vanish(); // Else the next login replaces this one.
    }
    EXPECT_TRUE(logIn("spammer").send(CreateGameRoom{"spammer(6)", "pool81"}).closed);
    // One second is worth one room: the seventh is created, and the eighth, without a further
    // pause, closes the connection.
    pass(1s);
    logIn("spammer").send(CreateGameRoom{"spammer(7)", "pool81"}).take<RoomJoined>();
    EXPECT_TRUE(logIn("spammer").send(CreateGameRoom{"spammer(8)", "pool81"}).closed);

    // A flood closes the connection, and the next one has no more to spend.
    Player& flooder = logIn("flooder");
    while (!flooder.send(SendPublic{"!"}).closed) {
    }
    // The login itself still works, but the first message after it is one too many.
    EXPECT_TRUE(connect().send(Login{"BRIX", "flooder"}).send(SendPublic{"!"}).closed);

    // Once it has filled up again it is forgotten, and nobody is worse off for that.
    pass(5s);
    pass(1s);
    Player& back = logIn("spammer");
    // All five rooms at once are available again.
    for (int room = 9; room <= 13; ++room)
        back.send(CreateGameRoom{roomName("spammer", room), "pool81"}).take<RoomJoined>();
    EXPECT_FALSE(back.closed);
    EXPECT_FALSE(logIn("flooder").closed);
}

TEST_F(GameServerTest, ASlowStoreHoldsUpNoMatchAndForgivesThoseWhoLeave)
{
    Player& ann = logIn("ann");
    Player& bob = logIn("bob");
    pairUp(ann, bob);
    storeIsSlow = true;
    // Leaves while the login still waits for the store. The job runs later all the same and must
    // cope with a connection that is gone.
    connect().send(Login{"BRIX", "cy"}).vanish();
    // Sending anything more before the login has been answered ends the connection.
    EXPECT_TRUE(connect().send(Login{"BRIX", "dee"}).send(SubscribeGroup{"pool81"}).closed);
    // Adding a buddy needs the store and has to wait, but the message to the room overtakes it.
    // Ann then leaves with her request still open.
    ann.send(AddBuddy{"bob"}).send(SendPublic{"!"}).vanish();
    EXPECT_EQ(bob.take<PublicReceived>().sender, "ann");
    // Only now do the waiting jobs run, all for players who have left, and none of their results
    // may reach the inbox of ann.
    finishStoreJobs();
    EXPECT_TRUE(ann.inbox.empty());
}

} // namespace
} // namespace brix::server::test
