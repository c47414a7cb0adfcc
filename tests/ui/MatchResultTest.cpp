/*
 * Puts the result screen of a match before one or two games and follows it to the main menu or
 * into a rematch. Pot, level-up and layout need one game with a made-up rival. The rematch tests
 * take Ann and Bob from a Club and make them share a room first, since a rematch needs an opponent
 * who is still there. showResult starts the animation and waitForExit runs it up to the exit
 * panel; what happens between the two, such as an opponent leaving, decides which buttons that
 * panel offers.
 */
#include "catalog/Progression.h"
#include "driver/Club.h"
#include "driver/Lobby.h"
#include "online/Heartbeat.h"
#include "ui/screen/MainMenu.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

const Json rival = {{"v", 2}, {"id", "rival"}, {"name", "Oliver"}, {"level", 12}};

Game& waitForExit(Game& game)
{
    return game.runUntil([&] { return game.has("PanelExit"); }).runSeconds(0.5);
}

TEST(MatchResult, ThePotGoesToTheWinnerAndAFriendMatchCountsForBoth)
{
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        Game game({.record = {{"level", 60}, {"coin", 50000}}});
        showResult(game, PvpMode::Friend, rival, won);
        // Both sides see the whole pot, but it is paid to the winner: 50000 and 32000 make 82000,
        // and the loser's balance stays as it was.
        EXPECT_EQ(game.text("cointotal.rewards"), "32000");
        EXPECT_EQ(game.record().coin(), won ? 82000 : 50000);
        EXPECT_EQ(game.services().profile.archs.archValue(ACH_WITHFRIEND), 1);

        game.runUntil([&] { return game.has("ascore"); });
        EXPECT_EQ(game.text("ascore"), won ? "Score: +10" : "Score: +2");
        // The total comes to rest on the winner's side.
        EXPECT_EQ(game.part("cointotal").x(), game.part(won ? "me" : "op").x());
        EXPECT_EQ(game.platform().speakers().played.contains("win"), won);

        // Nobody shares a room with this game, so there is no one to play again.
        EXPECT_FALSE(waitForExit(game).has("againBtn"));
        EXPECT_EQ(game.runSeconds(3).text("opinfo"), " quitted game!");
        game.tap("btnBack").waitFor<MainMenu>();
    }
}

TEST(MatchResult, ALevelUpTakesOneTapOrGoesByItself)
{
    for (const bool tapped : {true, false}) {
        // One point short of level 61, so the win is enough to cross the line.
        Game game({.record = {{"level", 60}, {"exp", levelUpRequire(60) - 1}}});
        showResult(game, PvpMode::Regular, rival, true);
        EXPECT_EQ(game.text("me.plevel"), "Level 60");
        EXPECT_EQ(waitForExit(game).text("EffLevelUp.level"), "Level 61");
        // Either a tap clears the level-up within half a second or it goes within two. The tap on
        // btnBack is used up by that, and the result screen must still be there.
        tapped ? game.tap("btnBack").runSeconds(0.5) : game.runSeconds(2);
        EXPECT_FALSE(game.has("EffLevelUp"));
        EXPECT_TRUE(game.has("PvpMatchEnd"));
    }
}

/// What the clip and the clips in it draw, without shadows.
QRectF onStage(const Clip& clip)
{
    // Unites the clip's own box with those of its visible clips, at every depth and in scene
    // coordinates. An empty box adds nothing, and a child that is not a Clip is skipped together
    // with what it holds.
    QRectF area = clip.box().isEmpty() ? QRectF() : clip.mapRectToScene(clip.box());
    for (const QGraphicsItem* child : clip.childItems()) {
        if (const auto* part = dynamic_cast<const Clip*>(child); part && part->isVisible())
            area |= onStage(*part);
    }
    return area;
}

TEST(MatchResult, TheNoticeAndTheLevelUpLeaveTitlesNamesAndButtonsInSight)
{
    for (const Language language : {Language::English, Language::Chinese}) {
        for (const QSizeF screen : {QSizeF(Stage::designSize), QSizeF(1420, 800), QSizeF(1024, 768)}) {
            SCOPED_TRACE(screen.width());
            Game game({.device = {.manufacturer = "Android", .language = language},
                       .record = {{"level", 60}, {"exp", levelUpRequire(60) - 1}},
                       .screen = screen});
            // A long name takes up much of the width, which leaves the notice little room.
            showResult(game, PvpMode::Hardcore, {{"v", 2}, {"name", "Maximilian Wolfgang!"}, {"level", 12}},
                       true);
            game.runSeconds(1);
            const auto expectClear = [&](const QString& cover, QStringList inSight) {
                // Leaves the lambda, not the test, so the other cover is still checked after a
                // failure.
                ASSERT_TRUE(game.has(cover)) << cover.toStdString();
                const QRectF covered = onStage(game.part(cover));
                for (const QString& part : inSight) {
                    // Parts absent in this case are passed over; againBtn, for one, needs an
                    // opponent in the room.
                    if (game.has(part)) {
                        EXPECT_FALSE(covered.intersects(onStage(game.part(part))))
                            << cover.toStdString() << " covers " << part.toStdString();
                    }
                }
            };
            const QStringList inSight = {"PvpMatchEnd.title", "PvpMatchEnd.mt", "me.pname", "op.pname"};
            expectClear("PanelNotify", inSight);
            waitForExit(game);
            expectClear("alevelup", inSight + QStringList{"btnBack", "againBtn"});
        }
    }
}

TEST(MatchResult, APlayerShortOfTheStakeIsOfferedHelpAndNoRematch)
{
    // With two gifts taken a third is still on offer; with three the player is shown the treasure
    // panel instead.
    for (const int giftsTaken : {2, 3}) {
        Club club;
        Game& ann = club.ann.game;
        shareARoom(ann, club.bob.game);
        ann.record().addCoin(matchCost(PvpMode::Regular) - 1 - ann.record().coin());
        ann.record().rData()["daily"] = giftsTaken;
        showResult(ann, PvpMode::Regular, rival, false);
        waitForExit(ann);
        EXPECT_EQ(ann.has("PopUpGiftBox"), giftsTaken == 2);
        EXPECT_EQ(ann.has("PanelTreasure"), giftsTaken == 3);
        if (giftsTaken == 2)
            ann.tap("btnClaim").settle();
        // A rematch that is accepted takes the button away. One claimed gift makes up for the
        // missing coin, while without it the button stays.
        EXPECT_EQ(ann.tap("againBtn").has("againBtn"), giftsTaken == 3);
    }
}

TEST(MatchResult, WhileARematchIsOfferedTheRoomIsKeptAliveAndTheExactStakeIsEnough)
{
    Club club;
    Game& ann = club.ann.game;
    shareARoom(ann, club.bob.game);
    ann.record().addCoin(matchCost(PvpMode::Regular) - ann.record().coin());
    const Heartbeat& heartbeat = ann.services().online.multiplayer.activeTimer();
    showResult(ann, PvpMode::Regular, rival, false);
    // The heartbeat rests during the animation and starts with the offer of a rematch.
    EXPECT_FALSE(heartbeat.isRunning());
    waitForExit(ann);
    EXPECT_TRUE(heartbeat.isRunning());
    EXPECT_FALSE(ann.has("PopUpGiftBox") || ann.has("PanelTreasure"));
    // The balance equals the stake exactly, and that must do.
    EXPECT_FALSE(ann.tap("againBtn").has("againBtn"));
    ann.tap("btnBack").waitFor<MainMenu>();
    EXPECT_FALSE(heartbeat.isRunning());
}

TEST(MatchResult, TheResultScreenHandsTheHeartbeatOverToTheRematch)
{
    Club club;
    Game& ann = club.ann.game;
    shareARoom(ann, club.bob.game);
    showResult(ann, PvpMode::Regular, rival, false);
    showResult(club.bob.game, PvpMode::Regular, rival, true);
    waitForExit(club.bob.game).tap("againBtn");
    waitForExit(ann).tap("againBtn");
    const Heartbeat& heartbeat = ann.services().online.multiplayer.activeTimer();
    // Collects over every step of the wait whether the heartbeat stood still after the result
    // screen had gone and before the match was there. Looking at the end alone could not tell a
    // handover from a heartbeat that had run through.
    bool stoppedBetween = false;
    ann.runUntil([&] {
        stoppedBetween |= !ann.has("PvpMatchEnd") && !heartbeat.isRunning();
        return ann.find<BasePvpGame>() != nullptr;
    });
    EXPECT_TRUE(stoppedBetween);
    EXPECT_TRUE(heartbeat.isRunning());
}

TEST(MatchResult, AnOpponentWhoGoesDuringTheAnimationLeavesNoRematch)
{
    Club club;
    shareARoom(club.ann.game, club.bob.game);
    showResult(club.ann.game, PvpMode::Regular, rival, true);
    // Bob has no result screen here, so his readiness is sent by hand. Having been ready must not
    // keep the rematch open once he has logged out.
    club.bob.game.services().online.multiplayer.sendData("ready");
    club.bob.game.runSeconds(1).services().online.multiplayer.logOut();
    EXPECT_FALSE(waitForExit(club.ann.game).has("againBtn"));
    EXPECT_EQ(club.ann.game.text("opinfo"), " quitted game!");
}

TEST(MatchResult, LeavingBeforeTheStakesMoveCostsNothing)
{
    Club club;
    Game& ann = club.ann.game;
    Game& bob = club.bob.game;
    shareARoom(ann, bob);
    showResult(ann, PvpMode::Regular, rival, false);
    showResult(bob, PvpMode::Regular, rival, true);
    // Bob agrees first, so Ann's tap completes the agreement and sets the coins moving at once.
    waitForExit(bob).tap("againBtn").settle();
    EXPECT_TRUE(ann.tap("againBtn").has("coin1"));
    // Ann leaves while the coins are still on their way. Her balance must be untouched, and Bob
    // gets a robot in her place.
    ann.runSeconds(0.4).tap("btnBack").waitFor<MainMenu>();
    EXPECT_EQ(ann.record().coin(), Club::startingCoins);
    EXPECT_TRUE(bob.waitFor<BasePvpGame>().withRobot());
}

} // namespace
} // namespace brix::test
