/*
 * Writes match records with a small script, plays them back in the game and compares the scores,
 * turns and pauses shown with what the record says. Script runs a simulator and statistics of its
 * own beside the game, so each entry carries the turn and the ball on that a real match would have
 * had. The record is stored in slot 1 and opened from the list, so reading the file is tested as
 * well. Some tests alter the finished record before it is shown, to stand for other builds, long
 * pauses or damage.
 */
#include "driver/Game.h"
#include "engine/physics/Angles.h"
#include "engine/sim/Const.h"
#include "engine/sim/NumberText.h"
#include "engine/sim/Tables.h"
#include "play/hud/TopHud.h"
#include "play/replay/Player.h"
#include "play/replay/PopReplayOver.h"
#include "play/table/TableView.h"
#include "ui/screen/MainMenu.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

using enum BallColor;
using enum SimAction::Code;

/// Writes the record of a match that the local player opens. Each shot is a nudge at the right ball; its
/// adjustment then says that the ball went down, and carries the cue ball over to the next one.
class Script {
public:
    // The statistics need two players but only their rules matter here, so the opponent's data
    // serves for both. The table is started at once, since the first shot looks at its state.
    Script(Game& game, SimType type)
        : m_table(makeSimulator(type, {}))
        , m_record{.type = type,
                   .meBreak = true,
                   .meWin = true,
                   .pa = game.services().profile.me().dat(),
                   .pb = {{"id", "P2"}, {"name", "Oliver"}}}
    {
        const PlayerData nobody = PlayerData::fromObject(m_record.pb, game.services().moth);
        m_stats = PvpStats::create(*m_table, {.gameType = type, .me = nobody, .op = nobody, .meBreak = true});
        m_table->run();
    }

    // Shoots the colours in the given order, the whole list as often as asked: {Red, Yellow} six
    // times is twelve shots. The last shot stays open until the next call or record() writes its
    // adjustment.
    Script& pot(std::initializer_list<BallColor> colors, int times = 1)
    {
        for (int round = 0; round < times; ++round)
            std::ranges::for_each(colors, [this](BallColor color) { nudge(color); });
        return *this;
    }

    /// The clock runs out before the next shot. A build other than this one may leave the ball on as it was.
    Script& timeUp(bool ballOnStays = false)
    {
        m_timeUp = true;
        m_ballOnStays = ballOnStays;
        return *this;
    }

    /// A touch that reaches no ball: a foul.
    Script& miss()
    {
        // The earlier shot is settled first, because its outcome decides whose turn it is and
        // whether the cue ball must be placed.
        if (m_shotTaken)
            adjust(m_table->cueBall().position());
        ringIfTimeUp();
        if (m_table->state().isWaitingPlace()) {
            const Vec2 spot = toMetres(m_table->geometry().white);
            write(SimAction::withNumbers(PlaceBall, spot.x, spot.y));
        }
        write(SimAction::withNumbers(Strike, 180, 5));
        while (m_table->state().isInturn())
            m_table->update();
        m_shotTaken = true;
        return *this;
    }

    // Settles the shot still open and returns a copy. It writes an adjustment each time it is
    // called, so it ends a script and is called once.
    MatchRecord record()
    {
        adjust(m_table->cueBall().position());
        return m_record;
    }

private:
    void nudge(BallColor color)
    {
        // With only the cue ball and one other left, the ball just shot at is the last one, and
        // approach() passes over it. Writing its adjustment now lets the rules bring the black
        // back at 36:36 before it is looked for.
        if (m_table->allBalls().size() == 2 && m_shotTaken)
            adjust(m_table->cueBall().position()); // The next ball is one that has yet to be re-spotted.
        // The spot is chosen before the open shot is settled, because that shot's adjustment is
        // what carries the cue ball there.
        const auto [ball, spot] = approach(color);
        if (m_shotTaken)
            adjust(spot);
        ringIfTimeUp();
        if (m_table->state().isWaitingPlace())
            write(SimAction::withNumbers(PlaceBall, toMetres(spot).x, toMetres(spot).y));
        // The shot is a soft one over a tiny gap. Whether the ball goes down does not depend on
        // it, since the adjustment names the potted ball.
        write(SimAction::withNumbers(Strike, rotationOf(ball->position() - spot), 60));
        while (m_table->state().isInturn())
            m_table->update();
        m_nudged = ball;
        m_shotTaken = true;
    }

    // The flag is cleared as it is read, so one timeUp() gives one ring. The entry is written
    // before the turn is switched and so bears the turn of the side whose time ran out. For a
    // build that leaves the ball on alone, the colour from before the switch is put back, and
    // later entries carry it.
    void ringIfTimeUp()
    {
        if (!std::exchange(m_timeUp, false))
            return;
        const BallColor ballOn = m_table->state().colorRequired;
        write({Turning, "timeup"});
        m_stats->switchTurn(true);
        if (m_ballOnStays)
            m_table->state().colorRequired = ballOn;
    }

    /// A ball of that colour, and a free spot beside it.
    std::pair<const BallBase*, Vec2> approach(BallColor color) const
    {
        // Two radii are the distance at which balls touch; two units more keep the cue ball just
        // clear of its target.
        const double gap = 2 * m_table->ballRadius() + 2;
        for (const BallBase* ball : m_table->allBalls()) {
            // Tries twelve directions, 30 degrees apart. The ball of the open shot is no target,
            // as its adjustment will take it away, but it still blocks spots near it. The cue ball
            // blocks none, since it is the one that moves.
            for (int angle = 0; ball != m_nudged && ball->color() == color && angle < 360; angle += 30) {
                const Vec2 spot = ball->position() + directionOf(angle) * gap;
                if (std::ranges::none_of(m_table->allBalls(), [&](const BallBase* other) {
                        return other != ball && !other->isCueBall() &&
                               distance(other->position(), spot) < gap + 4;
                    }))
                    return {ball, spot};
            }
        }
        throw std::logic_error("No ball of that colour can be reached");
    }

    // Closes the open shot: the cue ball's place in metres, and the index of the nudged ball or an
    // empty list after a miss. Both fields are JSON texts inside the action. The statistics judge
    // the shot after the entry is written, so a new ball on first shows in the entry that follows,
    // and the table is readied for another shot only while the match is undecided.
    void adjust(Vec2 cueBall)
    {
        const auto [x, y] = toMetres(cueBall);
        const BallBase* potted = std::exchange(m_nudged, nullptr);
        m_shotTaken = false;
        write({Adjust, Json::array({"0," + numberToText(x) + ',' + numberToText(y)}).dump(),
               (potted ? Json::array({potted->index()}) : Json::array()).dump()});
        if (!m_stats->update().decided)
            m_table->resetTurn();
    }

    // The action is performed before it is recorded, so the entry holds the ball on as the action
    // left it.
    void write(const SimAction& action)
    {
        m_table->perform(action);
        m_record.aclist.push_back({0, m_stats->myTurn(), action, m_table->state().colorRequired});
    }

    std::unique_ptr<ISimulator> m_table;
    std::unique_ptr<PvpStats> m_stats;
    MatchRecord m_record;
    // The ball that the open shot's adjustment will report as potted; null after a miss and once
    // the adjustment is written.
    const BallBase* m_nudged = nullptr;
    /// A shot whose adjustment has yet to be written.
    bool m_shotTaken = false;
    bool m_timeUp = false;
    bool m_ballOnStays = false;
};

// The record has to be in the slot and listed before the list is opened.
void offer(Game& game, const Json& record)
{
    game.platform().documents.write(Setting::slotFile(1), toCbor(record));
    game.services().profile.setting.addRecord(1);
    game.tap("a4").settle();
}

/// Runs up to the replay's first frame.
Player& running(Game& game)
{
    game.runUntil([&] { return game.find<Player>() && game.find<Player>()->matchState().isMatchRunning(); });
    return *game.find<Player>();
}

Player& watch(Game& game, const MatchRecord& record)
{
    offer(game, record.toJson());
    return running(game.tap("m1.playBtn"));
}

// The cast is to a reference, so a part of another kind throws instead of giving null.
const BallRack& rack(Game& game, const QString& name)
{
    return dynamic_cast<const BallRack&>(game.part(name));
}

TEST(Replay, KeepsASnookerScoreThroughTimeUpsAndARespottedBlackAndMovesNoAchievement)
{
    Game game;
    // The first visit makes 1 + 3 + 6 x 3 + 1 = 23. The second makes 18 + 4 + 2 + 3 + 4 + 5 = 36,
    // and pink and black then bring the first player to 36 as well.
    Script frame(game, SimType::Snooker);
    // The first time-up comes on a colour, and must put the opponent on a red.
    frame.pot({Red, Green}).pot({Red, Yellow}, 6).pot({Red}).timeUp();
    frame.pot({Red, Yellow}, 6).pot({Red, Green, Yellow, Green, Brown, Blue}).timeUp();
    frame.pot({Pink, Black});
    // Taken before the replay, so that the comparison at the end would show anything that watching
    // had added to the player's own data.
    const Json before = game.record().rData();
    const Player& replay = watch(game, frame.pot({Black}).record());

    // The opponent's first red and yellow. Nine of the 15 reds are gone by then, so 6 x 8 + 27 =
    // 75 points remain.
    game.runUntil([&] { return game.text("bestBreakB") == "3/3"; });
    EXPECT_EQ(game.text("scoreA") + ':' + game.text("scoreB"), "23:3");
    EXPECT_EQ(game.text("bestBreakA"), "23");
    EXPECT_EQ(game.text("pointsAvailable"), "Remain 75");

    game.runUntil([&] { return replay.tableView().messages().contains("Duce,respot black ball."); });
    EXPECT_EQ(game.text("scoreA") + ':' + game.text("scoreB"), "36:36");
    game.waitFor<PopReplayOver>();
    EXPECT_EQ(game.text("scoreA") + ':' + game.text("scoreB"), "43:36");
    EXPECT_EQ(game.record().rData(), before);
}

TEST(Replay, AFoulOnTheRespottedBlackGivesTheFrameToTheOtherSide)
{
    Game game;
    Script frame(game, SimType::Snooker);
    frame.pot({Red, Green}).pot({Red, Yellow}, 6).pot({Red}).timeUp();
    frame.pot({Red, Yellow}, 6).pot({Red, Green, Yellow, Green, Brown, Blue}).timeUp();
    // At 36:36 the time runs out and the opponent fouls on the black, whose seven points go to the
    // other side: 43:36. Cue ball and black both stay on the table.
    MatchRecord record = frame.pot({Pink, Black}).timeUp().miss().record();
    // Whatever a record holds after the deciding shot is not played.
    record.aclist.push_back({record.aclist.back().at, false, {Turning}, Black});
    const Player& replay = watch(game, record);
    game.runUntil([&] { return replay.tableView().messages().contains("Duce,respot black ball."); });
    game.waitFor<PopReplayOver>();
    EXPECT_EQ(game.text("scoreA") + ':' + game.text("scoreB"), "43:36");
    EXPECT_TRUE(replay.stats().result().meWin);
    EXPECT_TRUE(game.has("turnIconB") && !game.has("turnIconA"));
    EXPECT_EQ(replay.getSimulator().allBalls().size(), 2U);
}

TEST(Replay, TakesWhoseTurnAndTheBallOnFromTheRecordHoweverTheTurnIsRung)
{
    using Entries = std::deque<MatchRecord::Entry>;
    using Rings = std::function<void(Entries&, Entries::iterator)>;
    // Stands for a record that names no ball on, so the replay has to work it out from the rules.
    const auto withoutBallOn = [](Entries& entries, auto) {
        std::ranges::for_each(entries, [](auto& entry) { entry.ballOn = None; });
    };
    // After the time-up the opponent stays on a colour, as this build would not have it.
    const auto onAColour = [](Game& game) {
        return Script(game, SimType::Snooker).pot({Red}).timeUp(true).pot({Green}).pot({Red, Blue}).record();
    };
    const auto onARed = [](Game& game) {
        return Script(game, SimType::Snooker).pot({Red}).timeUp().pot({Red}).record();
    };
    // On a colour the opponent's green, red and blue make 3 + 1 + 5 = 9 against one red. Without
    // the recorded ball on, the green is a foul worth four to the other side, 1 + 4 = 5, and red
    // and blue still count for the opponent, 6, because the record says whose shots they are.
    const std::tuple<const char*, std::function<MatchRecord(Game&)>, Rings, const char*> builds[] = {
        {"as the shooter writes it", onAColour, [](auto&, auto) {}, "1:9"},
        {"as the other side writes it", onAColour, [](auto&, auto ring) { ring->myTurn = !ring->myTurn; },
         "1:9"},
        {"rung twice", onAColour, [](auto& entries, auto ring) { entries.insert(ring, *ring); }, "1:9"},
        {"never rung", onAColour, [](auto& entries, auto ring) { entries.erase(ring); }, "1:9"},
        // Then this build's own rule holds: a red after the time-up, and the colour is a foul.
        {"without the ball on", onAColour, withoutBallOn, "5:6"},
        {"without the ball on, and a red", onARed, withoutBallOn, "1:1"},
    };
    for (const auto& [build, script, rings, score] : builds) {
        SCOPED_TRACE(build);
        Game game;
        MatchRecord record = script(game);
        // Searched again further down instead of reusing this iterator, since inserting into or
        // erasing from the deque makes it invalid.
        const auto ring =
            std::ranges::find(record.aclist, Turning, [](const auto& entry) { return entry.action.t; });
        ASSERT_NE(ring, record.aclist.end());
        rings(record.aclist, ring);
        // The new shooter takes a while to come to the table, and the replay waits for him on his side.
        const auto firstShot = std::ranges::find_if(
            record.aclist, [](const auto& entry) { return !entry.myTurn && entry.action.t != Turning; });
        std::for_each(firstShot, record.aclist.end(), [](auto& entry) { entry.at += 10'000; });

        const Player& replay = watch(game, record);
        game.runUntil([&] { return !replay.stats().myTurn(); });
        EXPECT_TRUE(game.has("turnIconB") && !game.has("turnIconA"));
        if (std::ranges::find(record.aclist, Turning, [](const auto& entry) { return entry.action.t; }) !=
            record.aclist.end()) {
            // The turn passed with the ring, before the new shooter came to the table.
            EXPECT_FALSE(replay.getSimulator().state().isInturn());
            // Five seconds fall well inside the ten-second wait, so a turn that flips back or a
            // shot played early would show here.
            EXPECT_FALSE(game.runSeconds(5).has("turnIconA"));
            EXPECT_FALSE(replay.stats().myTurn() || replay.getSimulator().state().isInturn());
        }
        game.waitFor<PopReplayOver>();
        EXPECT_EQ(game.text("scoreA") + ':' + game.text("scoreB"), score);
    }
}

TEST(Replay, ShowsEachSidesGroupAndTheBallOnInPool)
{
    Game eight;
    // Three striped balls for the local side, then two solids for the opponent after the ring;
    // striped balls are numbered from 9 up.
    watch(eight, Script(eight, SimType::Pool8).pot({Strip}, 3).timeUp().pot({Solid}, 2).record());
    eight.waitFor<PopReplayOver>();
    EXPECT_EQ(rack(eight, "myBalls").balls().size(), 3U);
    EXPECT_EQ(rack(eight, "opBalls").balls().size(), 2U);
    EXPECT_GT(std::ranges::min(rack(eight, "myBalls").balls()), 8);

    Game nine;
    watch(nine, Script(nine, SimType::Pool9).pot({Ball1, Ball2}).record());
    EXPECT_EQ(rack(nine, "inballs").ballOn(), 1);
    nine.waitFor<PopReplayOver>();
    // The row holds the balls already potted, while the ball on has moved to the lowest one left.
    EXPECT_EQ(rack(nine, "inballs").balls(), (std::vector{1, 2}));
    EXPECT_EQ(rack(nine, "inballs").ballOn(), 3);
}

TEST(Replay, KeepsTheRecordedPausesAndWaitsForTheBalls)
{
    Game game;
    MatchRecord record = Script(game, SimType::Pool9).pot({Ball1}).record();
    record.startAt = 50'000;
    // The entries are placing, strike and adjustment. Placing falls due 4 seconds after the start
    // and the strike at 4.5, so the checks at 3.9, 4.4 and 4.6 seconds lie on either side of each.
    record.aclist[0].at = 54'000;
    record.aclist[1].at = record.aclist[2].at = 54'500;
    const SimState& state = watch(game, record).getSimulator().state();

    game.runSeconds(3.9);
    EXPECT_TRUE(state.isWaitingPlace());
    game.runSeconds(0.5);
    EXPECT_TRUE(state.isUpdateCrossHair());
    game.runSeconds(0.2);
    // The adjustment bears the same time as the strike, yet the balls are still rolling and the
    // ball on is unchanged: it waits until they have stopped.
    EXPECT_TRUE(state.isInturn());
    EXPECT_EQ(state.colorRequired, Ball1);
    game.waitFor<PopReplayOver>(3);
    EXPECT_EQ(state.colorRequired, Ball2);
}

TEST(Replay, CutsASilenceLongerThanAnyMatchHasToAMinuteAndFive)
{
    Game game;
    MatchRecord record = Script(game, SimType::Pool9).pot({Ball1}).record();
    // Ten minutes of silence are played as 65 seconds, so the cue ball is still to be placed at
    // 64.5 and is down at 65.5.
    record.aclist[0].at = record.startAt + 600'000;
    const SimState& state = watch(game, record).getSimulator().state();
    game.runSeconds(64.5);
    EXPECT_TRUE(state.isWaitingPlace());
    game.runSeconds(1);
    EXPECT_FALSE(state.isWaitingPlace());
}

TEST(Replay, CrownsTheRecordedWinnerCanBeWatchedAgainAndLeftAtAnyTime)
{
    Game game;
    MatchRecord record = Script(game, SimType::Pool9).pot({Ball1, Ball2}).record();
    // Two pots decide no nine-ball match, so the crown can only come from the record's own winner.
    record.meWin = false;
    record.pa["name"] = "Sofia";
    watch(game, record);
    EXPECT_EQ(game.text("userA"), "Sofia");
    EXPECT_FALSE(game.has("powerBtn"));

    game.waitFor<PopReplayOver>();
    EXPECT_TRUE(game.settle().has("op.winner"));
    EXPECT_FALSE(game.has("me.winner"));
    // Ten balls are the cue ball and a full rack, so the second showing starts afresh and not from
    // the table the first one left.
    EXPECT_EQ(running(game.tap("PopReplayOver.replay")).getSimulator().allBalls().size(), 10U);

    game.waitFor<PopReplayOver>();
    game.settle().tap("PopReplayOver.exit").waitFor<MainMenu>();
    running(game.settle().tap("m1.playBtn"));
    game.tap("btnQuit").waitFor<MainMenu>();
    EXPECT_FALSE(game.has("PanelRecorder"));
    EXPECT_FALSE(game.platform().desktop().keepsAwake);
}

TEST(Replay, AMalformedRecordGivesANoticeAndTheMainMenu)
{
    Game game;
    const Json sound = Script(game, SimType::Pool9).pot({Ball1, Ball2}).record().toJson();
    offer(game, sound);
    // Puts the damaged file into the slot behind the list's back, taps it and expects the notice.
    // The sound record goes back before the menu returns, so each call starts from the same state,
    // and the notice must be gone first, or the next call could be satisfied by the old one.
    const auto expectRefusal = [&](const QByteArray& file) {
        game.platform().documents.write(Setting::slotFile(1), file);
        game.tap("m1.playBtn").runUntil([&] { return game.shows("This record cannot be played."); }, 10);
        game.platform().documents.write(Setting::slotFile(1), toCbor(sound));
        game.waitFor<MainMenu>();
        game.runUntil([&] { return !game.has("PanelNotify"); });
        EXPECT_FALSE(game.find<Player>());
    };

    // A file cut off in the middle is not complete CBOR.
    expectRefusal(toCbor(sound).left(40));
    // Each row spoils one place in a fresh copy of the sound record: a field of the wrong kind, a
    // number out of range, or text that is not a number. Entry 0 places the cue ball, 1 is the
    // strike and 2 its adjustment.
    const std::pair<const char*, Json> damage[] = {
        {"/type", "darts"},        {"/pa", 7},
        {"/aclist", "none"},       {"/aclist/1/a", nullptr},
        {"/aclist/0/a/p1", "1e9"}, {"/aclist/1/a/p2", "NaN"},
        {"/aclist/1/a/t", "aj"},   {"/aclist/2/a/p1", "[\"0,far,away\"]"},
    };
    for (const auto& [path, value] : damage) {
        SCOPED_TRACE(path);
        Json record = sound;
        record[Json::json_pointer(path)] = value;
        expectRefusal(toCbor(record));
    }
}

} // namespace
} // namespace brix::test
