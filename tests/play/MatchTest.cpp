/*
 * Plays online matches between two clients, Ann and Bob, joined by one test server. A test brings
 * the sides together, acts on one of them through taps, its cueist or raw messages, and lets time
 * run until the result can be read, often on the other side. Each client keeps a table of its own,
 * so the tests compare the two or change both alike. Around the play itself they follow the coins,
 * the rematch and replay, the robot that steps in, time-ups, invitations and the start of a match.
 */
#include "driver/Club.h"
#include "play/replay/Player.h"
#include "play/table/TableView.h"
#include "ui/screen/FriendsView.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/MatchLoader.h"
#include "ui/screen/PvpMatchEnd.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

constexpr int stake = matchCost(PvpMode::Regular);

// Describes table and score as one member has them. Ann is asked with true and Bob with false, so
// that one match gives the same text from both sides.
std::string seenBy(const Member& member, bool first)
{
    return describeMatch(member.table(), member.match()->stats(), first);
}

bool isOver(const Member& member)
{
    return member.match()->matchState().isMatchOver();
}

/// Runs, tapping level-ups away, until the result screen shows its buttons.
void waitForButtons(Game& game)
{
    // The predicate acts as well as asks: a poll that finds a popup on top taps it away before
    // looking for the button, however many come one after another.
    game.runUntil([&] {
        if (game.services().view.topPopUp())
            game.tap(QPointF(5, 630));
        return game.has("btnBack");
    });
    game.runSeconds(0.5);
}

class WholeMatch : public testing::TestWithParam<SimType> {};

TEST_P(WholeMatch, EndsAlikeOnBothTablesIsPaidAndCanBePlayedAgainAndWatched)
{
    Club club;
    club.server->maxDelayMs = 200;
    club.startMatch(GetParam());
    club.playUntil([&] { return isOver(club.ann) && isOver(club.bob); });
    const std::string end = seenBy(club.ann, true);
    EXPECT_EQ(seenBy(club.bob, false), end);
    EXPECT_FALSE(club.ann.match()->withRobot());

    // Kept in a local, since the coin checks and the replay's winner further down still speak of
    // the first match after a rematch has begun.
    const bool annWon = club.ann.match()->stats().result().meWin;
    waitForButtons(club.ann.game);
    waitForButtons(club.bob.game);
    EXPECT_GT((annWon ? club.ann : club.bob).game.record().coin(), Club::startingCoins);
    // Chosen once, by the first result. When the rematch starts this player has won nothing and
    // paid twice, hence the two stakes further down.
    Game& loser = (annWon ? club.bob : club.ann).game;
    EXPECT_EQ(loser.record().coin(), Club::startingCoins - stake);

    // One side's "ready", however often it comes, starts nothing.
    club.ann.game.tap("againBtn");
    club.ann.game.services().online.multiplayer.sendData("ready");
    club.bob.game.runSeconds(5);
    EXPECT_EQ(club.bob.game.text("opinfo"), " play again!");
    club.bob.game.tap("againBtn");
    club.waitForFirstShot();
    EXPECT_TRUE(club.bob.cueist.isMyTurn());
    EXPECT_EQ(loser.record().coin(), Club::startingCoins - 2 * stake);

    Game& viewer = club.ann.game;
    viewer.tap("btnQuit").settle().tap("btnOk").waitFor<MainMenu>();
    const Player& replay = viewer.settle().tap("a4").settle().tap("m1.playBtn").waitFor<Player>();
    viewer.runUntil([&] { return viewer.services().view.topPopUp() != nullptr; }, 7200);
    // The replay is described with true, as `end` was, because it is Ann's side that recorded and
    // watches it.
    EXPECT_EQ(describeMatch(replay.getSimulator(), replay.stats(), true), end);
    EXPECT_TRUE(viewer.has(annWon ? "me.winner" : "op.winner"));
}

// The words become part of the test names, so they must differ from each other and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Online, WholeMatch,
                         testing::Values(SimType::Snooker, SimType::Pool8, SimType::Pool9),
                         [](const auto& info) { return std::string(toWord(info.param)); });

TEST(Online, APlayerAloneGetsARobotAndPaysOneStake)
{
    Member ann(memberSetup("Ann", PvpMode::Regular, std::make_shared<TestServer>(3)));
    ann.enter(SimType::Pool9, PvpMode::Regular);
    ann.cueist.play({.rotation = -90, .impulse = 0, .place = {-300, 0}});
    EXPECT_TRUE(ann.match()->withRobot());
    EXPECT_EQ(ann.game.record().coin(), Club::startingCoins - stake);
    ann.game.runUntil([&] { return ann.table().state().isInturn(); });
}

TEST(Online, ATimeUpOffersTheLetButtonLeavesNoSpinAndTheThirdLoses)
{
    Club club;
    club.startMatch(SimType::Snooker);
    // Ann places the cue ball with a drag of one unit, then opens the enlarged ball and taps in it
    // to set a spin. She never shoots, so her turns end by the clock.
    club.ann.game.drag({400, 300}, {401, 300}).runFrames(2).tap("cueBall").tap(QPointF(600, 400));
    for (int timeUp = 1; timeUp < 3; ++timeUp) {
        // The turn clock starts at 30 in the HUD test, so a limit of 31 leaves one second for the
        // turn to pass.
        club.bob.game.runUntil([&] { return club.bob.cueist.isMyTurn(); }, 31);
        EXPECT_EQ(club.bob.table().cueBall().spin(), Vec2());
        // Bob hands the turn back, so that all three time-ups fall to Ann: two in this loop and
        // the deciding one after it.
        club.bob.game.tap("letrod").runUntil([&] { return club.ann.cueist.isMyTurn(); }, 1);
        EXPECT_FALSE(club.ann.game.has("letrod"));
    }
    club.bob.game.runUntil([&] { return isOver(club.ann) && isOver(club.bob); }, 31);
    EXPECT_FALSE(club.ann.match()->stats().result().meWin);
    EXPECT_TRUE(club.bob.match()->stats().result().meWin);
    club.bob.game.waitFor<PvpMatchEnd>();
    EXPECT_TRUE(club.bob.game.services().profile.setting.records().empty());
}

TEST(Online, ARobotTakesOverInEveryTurnState)
{
    using enum TurnState;
    for (const TurnState state : {WaitingPlace, CrossHair, SettingPower, Inturn, TurnOver}) {
        SCOPED_TRACE(static_cast<int>(state));
        Club club;
        club.server->maxDelayMs = state == TurnOver ? 1500 : 0; // So that the result can come late.
        club.startMatch(SimType::Pool8);
        club.playUntil(
            [&] { return club.bob.table().state().state == state && !club.bob.match()->stats().myTurn(); });
        // Ann is cut off while the turn is hers and Bob's table is in the wanted state. Nothing is
        // asserted afterwards, so the test relies on runUntil to report a robot that never comes
        // or never gives Bob his turn.
        club.server->dropConnection(club.ann.game.platform());
        club.bob.game.runUntil([&] { return club.bob.match()->withRobot() && club.bob.cueist.isMyTurn(); },
                               300);
    }
}

TEST(Online, AnActionThatNoPlayerCouldSendBringsTheRobot)
{
    // The messages go straight into Ann's multiplayer channel instead of coming from play at her
    // table. In the mixed scripts the first lines lead up to the last one, which is also what the
    // trace prints; the final script is one message 600 times over.
    const QStringList scripts[] = {{"pb;900;0"},
                                   {"sk;90;2000"},
                                   {"pb;-30;0", "sk;90;9000"},
                                   {"pb;-30;0", "cp;nan;0"},
                                   {"pb;-30;0", "cs;41;0"},
                                   {"pb;-30;0", "sk;90;200", "aj;[oops;[]"},
                                   QStringList(600, "cp;1;1")};
    for (const QStringList& script : scripts) {
        SCOPED_TRACE(script.back().toStdString());
        Club club;
        club.startMatch(SimType::Pool8);
        for (const QString& text : script)
            club.ann.game.services().online.multiplayer.sendData(text);
        club.bob.game.runUntil([&] { return club.bob.match()->withRobot(); }, 10);
    }
}

std::string scores(Game& game)
{
    return (game.text("scoreA") + ':' + game.text("scoreB")).toStdString();
}

TEST(Online, WithOnlyTheBlackLeftThePotOrTheFoulEndsTheFrameUnlessTheScoresAreLevel)
{
    const Vec2 pocket{-456, 216};
    // Unit vector from the cue ball's place to the pocket: (-126, 146) divided by 192.9 gives
    // about (-0.65, 0.76). The red then lies 35 before the pocket, near (-433, 190), and the black
    // 21 before the red, near (-419, 174). All four points are on one line, so a straight shot at
    // the black drives the red in.
    const Vec2 line = (pocket - Vec2{-330, 70}) / distance(pocket, {-330, 70});
    const Vec2 red = pocket - line * 35;
    const Vec2 black = red - line * 21;
    enum class Stroke { Pot, Miss, InOff };
    using enum Stroke;
    struct Case {
        bool annAgain;
        Stroke stroke;
        const char* scores;
    };
    // The stroke is played at 0:7. Seven points for Ann, by her pot or by Bob's foul, make it 7:7
    // and the frame goes on; a foul by Ann makes it 0:14 and ends it.
    for (const auto& [annAgain, stroke, score] :
         {Case{true, Pot, "7:7"}, Case{true, Miss, "0:14"}, Case{false, Miss, "7:7"},
          Case{true, InOff, "0:14"}, Case{false, InOff, "7:7"}}) {
        SCOPED_TRACE(testing::Message() << score << ' ' << static_cast<int>(stroke));
        Club club;
        club.startMatch(SimType::Snooker);
        // Both clients simulate for themselves, so both tables need the same change. The ball list
        // is copied first, because removeBall alters the list that would otherwise be walked.
        for (ISimulator* table : {&club.ann.table(), &club.bob.table()}) {
            for (BallBase* ball : std::vector(table->allBalls())) {
                if (ball->color() == BallColor::Black)
                    table->respotBall(*ball, toMetres(black));
                else if (ball->color() == BallColor::Red && ball->index() == 7)
                    table->respotBall(*ball, toMetres(red));
                else if (!ball->isCueBall())
                    table->removeBall(*ball);
            }
        }
        // The black goes first and puts the last red down: seven to Bob, and the black is left alone.
        club.ann.cueist.play(
            {.rotation = rotationTowards({-330, 70}, black), .impulse = 600, .place = {-330, 70}});
        club.bob.game.runUntil([&] { return club.bob.cueist.isMyTurn(); });
        ASSERT_EQ(scores(club.ann.game), "0:7");
        ASSERT_EQ(club.bob.table().allBalls().size(), 2);
        if (annAgain)
            club.bob.game.tap("letrod");

        Member& shooter = annAgain ? club.ann : club.bob;
        const ISimulator& table = shooter.table();
        const Vec2 at = table.allBalls().back()->position();
        // The aiming point lies 20 behind the black as seen from the pocket, on the line through
        // both. A cue ball sent there meets the black on the side away from the pocket. The miss
        // instead aims from the black towards the cue ball, which is straight away from it.
        const Vec2 ghost = at + (at - pocket) / distance(at, pocket) * 20;
        const Vec2 cueBall = table.cueBall().position();
        shooter.cueist.play(stroke == Pot ? Shot{.rotation = rotationTowards(cueBall, ghost), .impulse = 500}
                            : stroke == Miss ? Shot{.rotation = rotationTowards(at, cueBall), .impulse = 30}
                                             : inOffShot(table));
        bool cueBallDown = false;
        // The counter lives in the lambda and ends the wait once it exceeds frameRate polls. The
        // flag stays set once raised, because a later poll may no longer find the sign.
        club.bob.game.runUntil([&, frames = 0]() mutable {
            // Said on the table when the frame goes on, left in the verdict when it has ended.
            cueBallDown = cueBallDown || shooter.table().state().isWhitePotted() ||
                          shooter.match()->tableView().messages().join("").contains("cue ball potted");
            return ++frames > Clock::frameRate;
        });
        EXPECT_EQ(cueBallDown, stroke == InOff);

        EXPECT_EQ(seenBy(club.bob, false), seenBy(club.ann, true));
        EXPECT_EQ(scores(club.ann.game), score);
        // Made a std::string so that the characters are compared; two plain pointers would compare
        // addresses.
        const bool level = score == std::string("7:7");
        EXPECT_EQ(isOver(club.ann), !level);
        EXPECT_EQ(isOver(club.bob), !level);
        if (level) {
            // Ann is next in each level case, whether she potted the black or Bob fouled.
            EXPECT_TRUE(club.ann.cueist.isMyTurn());
            EXPECT_TRUE(club.ann.table().state().isWaitingPlace());
            EXPECT_EQ(club.bob.table().allBalls().size(), 2);
            EXPECT_EQ(club.bob.table().allBalls().back()->position(), snookerSpot(BallColor::Black));
        } else {
            EXPECT_TRUE(club.bob.match()->stats().result().meWin);
            EXPECT_FALSE(club.ann.match()->stats().result().meWin);
        }
    }
}

TEST(Online, AChatClipIsHeardOnTheOtherSide)
{
    Club club;
    club.startMatch(SimType::Pool9);
    club.bob.game.tap("vchat").settle().tap("hello").runFrames(5);
    EXPECT_TRUE(club.ann.game.has("chating"));
    EXPECT_EQ(club.bob.game.text("vchat.count"), "4");
    club.ann.game.runUntil([&] { return !club.ann.game.has("chating"); }, 10);
}

TEST(Friends, AnInvitationIsRefusedLeftUnansweredAndAccepted)
{
    Club club(PvpMode::Friend);
    Game& ann = club.ann.game;
    Game& bob = club.bob.game;
    club.meetInLobby(SimType::Pool8);

    ann.tap("inviteBtn").settle();
    bob.settle().tap("btnRefuse").settle();
    EXPECT_EQ(ann.text("PopUpInviting.name"), "Bob refused invitation");
    // The second invitation is left alone for 21 seconds, after which Bob's popup must have gone
    // without a tap. Ann's btnOk clears her notice before she invites again.
    ann.tap("btnOk").settle().tap("inviteBtn").runSeconds(21);
    EXPECT_FALSE(bob.has("PopUpInvitaion"));
    ann.tap("btnOk").settle().tap("inviteBtn").settle();
    bob.settle().tap("btnAccept");

    club.waitForFirstShot();
    EXPECT_TRUE(club.ann.cueist.isMyTurn());
    EXPECT_FALSE(club.bob.match()->withRobot());
    EXPECT_EQ(bob.record().coin(), Club::startingCoins - matchCost(PvpMode::Friend));
}

TEST(Friends, AnAcceptanceAfterTheInvitersCountdownStillStartsTheMatch)
{
    Club club(PvpMode::Friend);
    club.server->maxDelayMs = 300;
    club.meetInLobby(SimType::Pool8);
    Game& ann = club.ann.game;
    // Waits for the moment when Ann's side has given up while Bob can still accept. The popup is
    // looked for first, so its text is read only while it is there.
    ann.tap("inviteBtn")
        .runUntil(
            [&] { return ann.has("PopUpInviting") && ann.text("PopUpInviting.name") == "Bob is busy now."; },
            25);
    ASSERT_TRUE(club.bob.game.has("PopUpInvitaion"));
    club.bob.game.tap("btnAccept");
    club.waitForFirstShot();
    EXPECT_FALSE(club.bob.match()->withRobot());
}

TEST(Matchmaking, TheStakeIsTakenOnceWhateverHappensDuringTheStart)
{
    Club club;
    club.ann.enter(SimType::Pool8, PvpMode::Regular);
    club.ann.game.runSeconds(3);
    club.bob.enter(SimType::Pool8, PvpMode::Regular);
    club.bob.game.runUntil([&] { return club.bob.game.has("op.avatar"); }).runSeconds(1);
    // A pregame message is sent by hand when Bob already shows his opponent, and then his
    // connection goes. The match must open all the same, with a single stake gone even ten seconds
    // later.
    club.ann.game.services().online.multiplayer.sendData("pregame;" +
                                                         club.ann.game.services().profile.me().toBase64());
    club.bob.game.runSeconds(1);
    club.server->dropConnection(club.bob.game.platform());
    club.bob.game.waitFor<BasePvpGame>();
    EXPECT_EQ(club.bob.game.runSeconds(10).record().coin(), Club::startingCoins - stake);
}

TEST(Matchmaking, BothPlayersAgreeOnWhoBreaks)
{
    Game game;
    const auto player = [&](const char* id, int level) {
        return PlayerData::fromObject({{"v", 2}, {"id", id}, {"level", level}}, game.services().moth);
    };
    // In the first case the room name starts with "ab(", which outweighs the other player's level
    // 9, though "a" begins the name too. In the second the room names neither, and level 2 goes
    // before level 1. In the third the levels are equal and "a" goes before "b".
    const struct {
        PlayerData breaker;
        PlayerData other;
        QString room;
    } cases[] = {{player("ab", 1), player("a", 9), "ab(12)"},
                 {player("b", 2), player("a", 1), "c(1)"},
                 {player("a", 1), player("b", 1), ""}};
    for (const auto& [breaker, other, room] : cases) {
        EXPECT_TRUE(breaksFirst(breaker, other, room));
        EXPECT_FALSE(breaksFirst(other, breaker, room));
    }
}

TEST(Connecting, AnUnreachableServerOffersARetry)
{
    const GameSetup setup = memberSetup("Ann", PvpMode::Regular, std::make_shared<TestServer>());
    Member ann(setup);
    // The flags are changed on the shared server object, so they act on a client that is already
    // built. Only the back end is restored for the retry; web sockets stay off.
    setup.server->backEndReachable = setup.server->webSocketsAllowed = false;
    ann.enter(SimType::Snooker, PvpMode::Regular);
    ann.game.runUntil([&] { return ann.game.has("info.ok"); });
    setup.server->backEndReachable = true;
    ann.game.tap("info.ok").waitFor<MatchLoader>();
    ann.game.runSeconds(1).tap("btnBack").waitFor<MainMenu>();
    EXPECT_EQ(ann.game.record().coin(), Club::startingCoins);
}

} // namespace
} // namespace brix::test
