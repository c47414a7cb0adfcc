/*
 * Plays two or more complete games against one shared server and checks what the friends list and
 * the invitation dialogs show. The fixture brings Ann into the lobby and Bob onto her list before
 * each test begins. A test then acts for one player, by taps or straight through the multiplayer
 * controller, lets a game settle and reads the effect on a screen. The busy flag is checked along
 * with the texts, since a player left busy by a finished invitation could not be invited again.
 */
#include "driver/Club.h"
#include "driver/Lobby.h"
#include "ui/popup/InvitationDialogs.h"
#include "ui/screen/FriendsView.h"
#include "ui/screen/MainMenu.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// Ann in the lobby, with Bob there and on her list.
class FriendsLobby : public testing::Test {
protected:
    FriendsLobby()
    {
        enterLobby(ann);
        bob = addFriend(ann, server, "Bob");
    }

    static SFSController& multiplayer(Game& game) { return game.services().online.multiplayer; }

    /// An invitation that no screen has sent.
    void inviteBob(const QString& room, const QString& gameWord)
    {
        // Going through the controller opens no waiting dialog at Ann's side and lets a test pass
        // rooms and game words of its own.
        multiplayer(ann).invitePlayer({bob->record().playerID(), {}}, 20, room, gameWord);
        bob->settle();
    }

    // Declared before ann, whose initialiser passes it on; members are built in the order of their
    // declaration.
    std::shared_ptr<TestServer> server = std::make_shared<TestServer>();
    Game ann{memberSetup("Ann", PvpMode::Friend, server)};
    std::unique_ptr<Game> bob;
};

TEST_F(FriendsLobby, AnOfflineFriendIsListedOnlyWhileNobodyIsOnlineAndCanBeRemoved)
{
    const auto cyd = addFriend(ann, server, "Cyd");
    // Bob leaves the lobby, so Cyd is the one friend online and Bob gets no card.
    bob->tap("btnClose").waitFor<MainMenu>();
    EXPECT_EQ(ann.text("card1.fname"), "Cyd");
    EXPECT_FALSE(ann.has("card2"));

    // A busy friend still counts as online: the card stays and loses its invite button.
    multiplayer(*cyd).setMeBusy(true);
    EXPECT_EQ(ann.settle().text("card1.lastactive"), "Busy");
    EXPECT_FALSE(ann.has("inviteBtn"));

    // Now nobody is online and both friends are listed. Cyd is left after the first removal, so
    // the first card was Bob's.
    multiplayer(*cyd).logOut();
    EXPECT_EQ(ann.settle().text("card1.lastactive"), "Offline");
    ann.tap("card1.removeBtn").settle().tap("btnOk").settle();
    EXPECT_EQ(ann.text("card1.fname"), "Cyd");
    ann.tap("card1.removeBtn").settle().tap("btnOk").settle();
    EXPECT_TRUE(ann.shows("No friends yet"));
}

TEST_F(FriendsLobby, RowsFillAColumnFirstAndAnUpdateKeepsThePage)
{
    std::vector<std::unique_ptr<Game>> others;
    // With Bob this makes nine friends, one more than the two columns of four on a page, so Friend
    // 9 stands alone on the second.
    for (int number = 2; number <= 9; ++number)
        others.push_back(addFriend(ann, server, "Friend " + QString::number(number)));
    EXPECT_EQ(ann.part("card4").x(), ann.part("card1").x());
    EXPECT_EQ(ann.part("card5").y(), ann.part("card1").y());

    ann.tap("sliderR").settle();
    multiplayer(*bob).setMeBusy(true);
    EXPECT_EQ(ann.settle().text("card1.fname"), "Friend 9");
    EXPECT_TRUE(ann.has("i2.lit"));
    EXPECT_FALSE(ann.has("sliderR"));

    // Eight friends fit on one page. The second page is gone and the view has to fall back to the
    // first.
    multiplayer(*bob).logOut();
    EXPECT_EQ(ann.settle().text("card1.fname"), "Friend 2");
}

TEST_F(FriendsLobby, InvitingNeedsTheStake)
{
    // addCoin takes a difference, so this leaves the balance one coin below the stake whatever it
    // was before.
    ann.record().addCoin(matchCost(PvpMode::Friend) - 1 - ann.record().coin());
    EXPECT_FALSE(ann.tap("inviteBtn").settle().has("PopUpInviting"));
    ann.record().addCoin(1);
    EXPECT_TRUE(ann.tap("inviteBtn").settle().has("PopUpInviting"));
}

TEST_F(FriendsLobby, TheInviterWaitsForAnOutcomeAndSeesOnlyTheFirst)
{
    EXPECT_TRUE(ann.tap("inviteBtn").settle().tap("btnOk").settle().has("PopUpInviting"));
    // The 21 seconds outlast the 20 after which the unanswered invitation below reports Bob as
    // busy; a late second outcome would replace the refusal.
    bob->tap("btnRefuse").runSeconds(21);
    EXPECT_EQ(ann.text("PopUpInviting.name"), "Bob refused invitation");
    EXPECT_FALSE(multiplayer(*bob).isMeBusy());
    EXPECT_FALSE(multiplayer(ann.tap("btnOk").settle()).isMeBusy());

    ann.tap("inviteBtn").settle();
    server->dropConnection(bob->platform());
    EXPECT_EQ(bob->settle().text("info.message"), "The connection was lost.");
    // The invitation dialog has gone with the connection; the notice itself does not count as a
    // pop-up here.
    EXPECT_EQ(bob->services().view.topPopUp(), nullptr);
    EXPECT_EQ(ann.runSeconds(20).text("PopUpInviting.name"), "Bob is busy now.");
    bob->tap("info.ok").waitFor<FriendsView>();
}

TEST_F(FriendsLobby, AnInviteeWhoIsNotOnlineIsBusyAndTheInviterGoesBack)
{
    bool refused = false;
    ann.services().open<PopUpInviting>("P-gone", "room", SimType::Pool8, Callback(), [&] { refused = true; });
    EXPECT_EQ(ann.settle().text("PopUpInviting.name"), "Player is busy.");
    EXPECT_FALSE(ann.has("PopUpInviting.countdown"));
    ann.tap("btnOk").settle();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(ann.has("PopUpInviting"));
}

TEST_F(FriendsLobby, HoweverManyInvitationsComeOneDialogIsOpen)
{
    const auto cyd = addFriend(ann, server, "Cyd");
    cyd->services().online.buddies.addBuddy(ann.record().playerID());
    // Ann's own waiting dialog is now open, and none of Cyd's three invitations may put another
    // over it.
    ann.tap("card1.inviteBtn").settle();
    for (int count = 0; count < 3; ++count) {
        multiplayer(*cyd).invitePlayer({ann.record().playerID(), {}}, 20, "room", "pool8");
        EXPECT_FALSE(ann.settle().has("PopUpInvitaion"));
    }
}

TEST_F(FriendsLobby, AnInvitationToNoGameOrToNoRoomLeavesTheInviteeFree)
{
    inviteBob("room", "darts");
    EXPECT_FALSE(bob->has("PopUpInvitaion"));
    EXPECT_FALSE(multiplayer(*bob).isMeBusy());

    // The game word is a known one this time, so the dialog opens and the failure comes after
    // accepting.
    inviteBob("room", "pool9");
    bob->tap("btnAccept").runSeconds(1);
    EXPECT_EQ(bob->text("PanelNotify.title"), "Failed");
    EXPECT_TRUE(bob->has("FriendsView"));
    EXPECT_FALSE(multiplayer(*bob).isMeBusy());
}

} // namespace
} // namespace brix::test
