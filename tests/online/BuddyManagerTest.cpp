/*
 * Plays two or three guests against one test server to check buddy lists, invitations and friend
 * rooms. Requests are sent through a game's online services, settle lets the server work, and
 * heard then returns and empties that game's log. As the logs are compared exactly, a surplus
 * event fails a test just as a missing one does.
 */
#include "online/OnlineGame.h"

namespace brix::test {
namespace {

/// Ann and Bob are in the lobby, and Bob is on Ann's list.
struct Friends : testing::Test {
    Friends()
    {
        enterLobby(ann);
        enterLobby(bob);
        ann.online.buddies.addBuddy(bob.id());
        settle();
        // Drops the events of the setup, so that each test starts with an empty log.
        ann.heard();
    }

    void settle() { server.runSeconds(0.2); }

    void enterLobby(OnlineGame& game)
    {
        game.connectTo("pool95");
        settle();
        // The lobby is joined only after the login has settled, which the log shows as "ready".
        game.sfs.joinLobby();
        settle();
        EXPECT_THAT(game.heard(), ElementsAre("ready", "roomJoin"));
    }

    void openRoom(OnlineGame& game)
    {
        game.sfs.createFriendMatch();
        settle();
        EXPECT_THAT(game.heard(), ElementsAre("roomJoin"));
    }

    void inviteBob(OnlineGame& game)
    {
        // The inviter must already be in a room, because its name goes into the invitation.
        game.sfs.invitePlayer({bob.id()}, 20, game.sfs.currentRoom()->name, "pool9");
    }

    const OnlineBuddy& annsBuddy() { return ann.online.buddies.buddies().value().at(0); }

    // Declared before the games, so it is destroyed after them.
    TestServer server;
    OnlineGame ann{server, "Ann"};
    OnlineGame bob{server, "Bob"};
};

TEST_F(Friends, TheListFollowsABuddysComingsAndGoingsButNotThePlayersOwn)
{
    ann.sfs.setMeBusy(true);
    bob.sfs.setMeBusy(true);
    settle();
    // Both players became busy, but a single update arrives: Ann's own change is not reported to
    // her.
    EXPECT_THAT(ann.heard(), ElementsAre("updated"));
    EXPECT_TRUE(annsBuddy().busy);

    bob.sfs.logOut();
    settle();
    EXPECT_THAT(ann.heard(), ElementsAre("updated"));
    EXPECT_FALSE(annsBuddy().online);
    EXPECT_FALSE(ann.sfs.userByName(bob.id()));

    enterLobby(bob);
    EXPECT_THAT(ann.heard(), ElementsAre("updated", "Bob is online"));
    // Bob left while busy; a new login starts him as free.
    EXPECT_FALSE(annsBuddy().busy);
}

TEST_F(Friends, AddingAndRemovingAlwaysEndInOneUpdateAndTheListOutlastsTheConnection)
{
    BuddyManager& buddies = ann.online.buddies;
    // Someone already on the list, an unknown id and an overlong one: each attempt must still be
    // answered by one update.
    for (const QString& id : {bob.id(), QString("nobody"), QString(300, 'x')}) {
        buddies.addBuddy(id);
        settle();
        EXPECT_THAT(ann.heard(), ElementsAre("updated"));
    }

    ann.sfs.logOut();
    // Without a connection the removal does not last: Bob is back after the next login. It raises
    // no event either, or enterLobby would find one too many.
    buddies.removeBuddy(bob.id());
    EXPECT_EQ(buddies.buddiesAmount(), 0);
    enterLobby(ann);
    EXPECT_EQ(buddies.buddiesAmount(), 1);
    EXPECT_TRUE(buddies.isMyFriend(bob.id()));

    buddies.removeBuddy(bob.id());
    settle();
    EXPECT_THAT(ann.heard(), ElementsAre("updated"));
    EXPECT_FALSE(buddies.isMyFriend(bob.id()));
}

TEST_F(Friends, AnAcceptedInvitationBringsBothIntoTheInvitersRoom)
{
    openRoom(ann);
    EXPECT_EQ(ann.sfs.userByName(bob.id()).value().displayName(), "Bob");
    inviteBob(ann);
    settle();
    EXPECT_EQ(bob.invitation.inviter.displayName(), "Ann");
    EXPECT_EQ(bob.invitation.gameType, "pool9");
    EXPECT_EQ(bob.invitation.secondsForAnswer, 20);

    bob.sfs.acceptInvite(bob.invitation, true);
    bob.sfs.joinFriendMatch(bob.invitation.roomName);
    // Sent without waiting for the join, so it reaches Ann only if the server keeps the order of
    // requests. This "ready" is Bob's data, not the login entry of the same name.
    bob.sfs.sendData("ready");
    settle();
    EXPECT_THAT(bob.heard(), ElementsAre("invited", "roomJoin"));
    EXPECT_THAT(ann.heard(), ElementsAre("updated", "accepted", "ready"));
    EXPECT_EQ(ann.sfs.currentRoom()->userCount, 2);
    EXPECT_TRUE(annsBuddy().busy);

    ann.sfs.joinLobby();
    // Ann has already asked to leave the room, so this must no longer reach her.
    bob.sfs.sendData("too late");
    settle();
    EXPECT_THAT(ann.heard(), ElementsAre("roomJoin"));
}

TEST_F(Friends, ASecondInvitationRightBehindTheFirstIsRefusedUnseen)
{
    OnlineGame cat(server, "Cat");
    enterLobby(cat);
    openRoom(ann);
    openRoom(cat);
    inviteBob(ann);
    inviteBob(cat);
    // Both invitations are under way before Bob can answer either. The second is turned down
    // without showing up in his log, and a pending invitation does not make him busy.
    settle();
    EXPECT_THAT(bob.heard(), ElementsAre("invited"));
    EXPECT_THAT(cat.heard(), ElementsAre("refused"));
    EXPECT_FALSE(annsBuddy().busy);
}

TEST_F(Friends, OnlyTheLatestRequestForARoomIsAnswered)
{
    ann.sfs.joinLobby();
    // The lobby request just before is still open; openRoom accepts a single "roomJoin", the one
    // for the new room.
    openRoom(ann);
    EXPECT_TRUE(ann.sfs.currentRoom()->name.startsWith(ann.id()));

    bob.sfs.joinFriendMatch("gone(1)");
    settle();
    bob.sfs.createFriendMatch();
    bob.sfs.createFriendMatch(); // Within one millisecond, so under a name that is taken.
    settle();
    // The first creation goes unreported, since a later request has taken its place.
    EXPECT_THAT(bob.heard(), ElementsAre("roomJoinError", "roomCreationError"));
}

} // namespace
} // namespace brix::test
