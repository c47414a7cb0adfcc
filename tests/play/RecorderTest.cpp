/*
 * Checks when a finished match is written to a slot on the device and posted to the server. The
 * first two tests play a whole or a broken-off match against the robot by setting up one easy pot
 * after another. The last one closes a Recorder by hand, without a match, to try out the settings
 * and failures that decide between saving and posting. The helpers read both results back: the
 * slot's file as JSON, and the requests the test network has seen.
 */
#include "driver/Club.h"
#include "engine/sim/Const.h"
#include "sdk/Base64Util.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/PvpMatchEnd.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// A slot without a file reads as empty bytes and comes back as null, which is how the tests tell
// that nothing was saved.
Json savedRecord(Game& game, int slot)
{
    return parseCbor(game.platform().documents.read(Setting::slotFile(slot)).value_or(""));
}

std::vector<HttpRequest> posts(Game& game)
{
    return game.platform().network().requestsFor("/matchrecord.php");
}

// Returns only once the local player may shoot, which potBallOn relies on.
void startAgainstRobot(Member& player, SimType type)
{
    player.enter(type, PvpMode::Regular);
    player.game.runUntil([&] { return player.cueist.isMyTurn(); });
}

/// Lines the best ball that is on up with a middle pocket, and pots it.
void potBallOn(Member& player)
{
    ISimulator& table = player.table();
    BallColor wanted = table.state().colorRequired;
    // When any ball will do, the choice sets the course of the frame: black after each red for the
    // highest break in snooker, a solid in pool so that the group is settled from the first pot.
    if (wanted == BallColor::Any)
        wanted = table.simType() == SimType::Snooker ? BallColor::Black : BallColor::Solid;
    table.respotBall(**std::ranges::find(table.allBalls(), wanted, &BallBase::color), toMetres({0, -190}));
    const Vec2 behind = toMetres({0, -160});
    table.placeCueBall(behind.x, behind.y);
    // Table centre, cue ball and object ball share the line x = 0, so the direction from the
    // centre to the cue ball is also the one on to the ball and the pocket.
    table.strike(rotationTowards({}, behind), 400);
    player.game.runUntil([&] { return !table.state().isInturn(); });
}

TEST(Recorder, AMaximumOrAClearanceIsCelebratedSavedAndPosted)
{
    // The pots make up whole frames: 15 reds with 15 blacks and then six colours are 36 balls and
    // 15 x 8 + 27 = 147 points; eight-ball takes seven solids and the black; nine-ball takes nine.
    struct Feat {
        SimType type;
        int pots;
        const char* banner;
    };
    for (const auto& [type, pots, banner] :
         {Feat{SimType::Snooker, 36, "147!"}, Feat{SimType::Pool8, 8, "Clearance!"},
          Feat{SimType::Pool9, 9, "Clearance!"}}) {
        SCOPED_TRACE(toWord(type));
        Member ann(memberSetup("Ann", PvpMode::Regular, std::make_shared<TestServer>(1)));
        startAgainstRobot(ann, type);
        for (int pot = 0; pot < pots; ++pot) {
            // Stops at the first pot that lost the turn, with the table described, instead of
            // shooting on in the opponent's place.
            ASSERT_TRUE(ann.cueist.isMyTurn()) << describeMatch(ann.table(), ann.match()->stats(), true);
            potBallOn(ann);
        }
        EXPECT_TRUE(ann.game.shows(banner));
        ann.game.waitFor<PvpMatchEnd>();

        const Json saved = savedRecord(ann.game, 1);
        const MatchRecord record = MatchRecord::fromJson(saved).value();
        EXPECT_TRUE(record.type == type && record.meBreak && record.meWin);
        // The adjustment that settles the last shot has to be in the record, or a replay would
        // stop short of the deciding pot.
        EXPECT_EQ(record.aclist.back().action.t, SimAction::Code::Adjust);
        const PlayerData recorded = PlayerData::fromObject(record.pa, ann.game.services().moth);
        EXPECT_EQ(recorded.get(statsOf(type).pot), pots);
        EXPECT_EQ(recorded.get(statsOf(type).clearance), 1);
        EXPECT_EQ(recorded.get(statsOf(type).win), 0) << "The record is closed before the result is paid";

        ASSERT_EQ(posts(ann.game).size(), 1U);
        const QUrlQuery form(QString::fromUtf8(posts(ann.game).front().body));
        // Base64 can hold characters that a form escapes, so the value is fully decoded before the
        // bytes are compared with the saved file.
        EXPECT_EQ(parseJson(Base64Util::decodeBytes(form.queryItemValue("jsonData", QUrl::FullyDecoded))),
                  saved);
    }
}

TEST(Recorder, AMatchThatIsQuitLeavesNothing)
{
    Member ann(memberSetup("Ann", PvpMode::Regular, std::make_shared<TestServer>(1)));
    startAgainstRobot(ann, SimType::Pool9);
    // One shot is played first, so that there is something to throw away when the match is quit.
    potBallOn(ann);
    ann.game.tap("btnQuit").settle().tap("btnOk").waitFor<MainMenu>();
    EXPECT_TRUE(ann.game.services().profile.setting.records().empty());
    EXPECT_TRUE(savedRecord(ann.game, 1).is_null());
}

TEST(Recorder, TheSettingTheSlotsAndTheAllRoundPrivilegeDecideWhatIsKept)
{
    // Lists and locks each slot without writing a file, so slot 1 still reads as null afterwards.
    const auto lockAll = [](Game& game) {
        for (int slot = 1; slot <= Setting::slotCount; ++slot) {
            game.services().profile.setting.addRecord(slot);
            game.services().profile.setting.lockRecord(slot);
        }
    };
    // Saving and posting are decided apart: a match that finds no slot or folder is still posted,
    // while the privilege keeps it on the device alone.
    struct Case {
        const char* what;
        std::function<void(Game&)> prepare;
        bool saved;
        bool posted;
    };
    const Case cases[] = {
        {"recording is off",
         [](Game& game) { game.services().profile.setting.set(Setting::Toggle::Recorder, false); }, false,
         false},
        {"every slot is locked", lockAll, false, true},
        {"the folder cannot be made",
         [](Game& game) { game.platform().documents.write("records", "a file"); }, false, true},
        {"the all-round privilege",
         [](Game& game) { game.record().rData()["superme"] = game.platform().clock.deviceTime() + 60'000; },
         true, false},
    };
    for (const auto& [what, prepare, saved, posted] : cases) {
        SCOPED_TRACE(what);
        Game game;
        prepare(game);
        Profile& profile = game.services().profile;
        // Counted after prepare, because locking the slots lists them too; a saved match then adds
        // exactly one.
        const std::size_t listed = profile.setting.records().size();

        Recorder recorder(game.services(), SimType::Pool9);
        recorder.setValid(true);
        recorder.close({.me = profile.me(), .op = profile.me()});
        EXPECT_EQ(savedRecord(game, 1).is_object(), saved);
        EXPECT_EQ(profile.setting.records().size(), listed + saved);
        EXPECT_EQ(posts(game).size(), posted ? 1U : 0U);
    }
}

} // namespace
} // namespace brix::test
