/*
 * Follows the search for an opponent up to the start of a match or back to the menu, with
 * opponents, connections and robots' records that fail on the way. The fixture leaves Ann
 * searching for a second and a half before each test steps in. Robots take their record from
 * /randomplayer.php, so scripting that reply decides whether one can step in when the opponent is
 * lost.
 */
#include "driver/Club.h"
#include "sdk/Base64Util.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/MatchLoader.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// Ann is looking for an opponent.
class QuickMatch : public testing::Test {
protected:
    QuickMatch()
    {
        club.ann.enter(SimType::Pool8, PvpMode::Regular);
        ann.waitFor<MatchLoader>();
        ann.runSeconds(1.5);
    }

    // Wraps the record as the reply carries it, encoded in a "data" field. The text is not
    // checked, so a test can pass one that holds no player.
    void answerRandomPlayer(const QString& record)
    {
        ann.platform().network().answer("/randomplayer.php",
                                        toJsonText({{"data", Base64Util::encode(record)}}));
    }

    // Must stay ahead of ann, which refers into it.
    Club club;
    Game& ann = club.ann.game;
};

TEST_F(QuickMatch, OtherTextsAreIgnoredAndAnUnreadableRecordBringsARobot)
{
    answerRandomPlayer(R"({"v": 2, "id": "77"})");
    // Bob joins through his controller, without the search screen, so Ann receives just the texts
    // sent here.
    Online& bob = club.bob.game.services().online;
    bob.multiplayer.connect(bob.backEnd.gameServer(), "pool82");
    ann.runSeconds(0.5);
    bob.multiplayer.requestQuickMatch();
    // The exit button goes once an opponent has been found.
    EXPECT_FALSE(ann.runSeconds(1).has("btnBack"));

    bob.multiplayer.sendData("ready");
    bob.multiplayer.sendData("pregame;e30=;");
    EXPECT_EQ(ann.runSeconds(1).text("op.plevel"), "?");
    bob.multiplayer.sendData("pregame;oops");
    // The robot's record has an id and no name, so the name shown is made from the id.
    EXPECT_EQ(ann.runSeconds(1).text("op.pname"), "Guest77");
    EXPECT_TRUE(ann.waitFor<BasePvpGame>().withRobot());
}

TEST_F(QuickMatch, WithoutARobotsRecordTheRetryPanelComesAndNothingIsPaid)
{
    answerRandomPlayer("[]");
    club.server->dropConnection(ann.platform());
    EXPECT_EQ(ann.runSeconds(1).text("info.message"), "The connection was lost.");
    ann.tap("info.close").waitFor<MainMenu>();
    EXPECT_EQ(ann.record().coin(), Club::startingCoins);
}

TEST_F(QuickMatch, ARobotThatComesAfterTheExitWasTappedStartsNothing)
{
    // The button is held down while the connection drops and the robot is requested, and let go
    // after that. The exit must win although a robot is on its way.
    ann.press("btnBack");
    club.server->dropConnection(ann.platform());
    ann.runUntil([&] { return !ann.platform().network().requestsFor("/randomplayer.php").empty(); }, 1);
    EXPECT_TRUE(ann.release().runSeconds(8).has("MainMenu"));
    EXPECT_EQ(ann.record().coin(), Club::startingCoins);
}

TEST_F(QuickMatch, TheOpponentsCardAddsAFriendAndClosesForTheMatch)
{
    club.bob.enter(SimType::Pool8, PvpMode::Regular);
    ann.runUntil([&] { return ann.has("op.avatar"); }).tap("op.avatar").runSeconds(1);
    // The card is still open when the match begins, and the start has to close it.
    ann.tap("addFriend").waitFor<BasePvpGame>();
    EXPECT_TRUE(ann.services().online.buddies.isMyFriend(club.bob.game.record().playerID()));
    EXPECT_FALSE(ann.has("PopUpPlayerDetail"));
}

TEST_F(QuickMatch, NobodyTakesThePlaceOfAnOpponentWhoGoesDuringTheStart)
{
    Member cyd(memberSetup("Cyd", PvpMode::Regular, club.server));
    club.bob.enter(SimType::Pool8, PvpMode::Regular);
    ann.runUntil([&] { return ann.has("op.avatar"); }).runSeconds(0.2);
    club.server->dropConnection(club.bob.game.platform());
    // Cyd arrives while Ann's match is starting without Bob. Ann gets a robot, and Cyd still has
    // the exit button of someone searching.
    cyd.enter(SimType::Pool8, PvpMode::Regular);
    EXPECT_TRUE(ann.waitFor<BasePvpGame>().withRobot());
    EXPECT_TRUE(cyd.game.has("btnBack"));
}

} // namespace
} // namespace brix::test
