/*
 * Runs one training session on the 9-ball table through taps, drags and frames, and checks the
 * table state, the HUD and the player's record after each step. The fixture starts a fresh game
 * for each test and opens the session; its helpers place the cue ball, use a tool or play a soft
 * shot, and return the game so that calls can be chained. Placing comes before shooting or aiming
 * aids. The last test needs no session and opens the announcement by itself.
 */
#include "driver/Game.h"
#include "play/hud/EffInGame.h"
#include "play/training/PoolTraining.h"
#include "ui/screen/MainMenu.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// What every kind of play shares, tried on the 9-ball quick-fire table.
class PlaySession : public testing::Test {
protected:
    // Stops as soon as the session exists, while the table still zooms in; tests that press on it
    // must settle first, as placeBall does. The game can be used here although it is declared
    // last, since members are built before the constructor's body runs.
    PlaySession() { game.tap("a3").settle().tap("m1").waitFor<PoolTraining>(); }

    BaseGame& session() { return *game.find<PoolTraining>(); }
    ISimulator& table() { return session().getSimulator(); }
    // A drag of one unit is enough to put the cue ball down and leave the table in its aiming
    // state.
    Game& placeBall() { return game.settle().drag({400, 300}, {401, 300}).runFrames(2); }
    Game& use(const QString& tool)
    {
        // The tools lie beyond the stage's edge until btnClose brings them in. The call lets a
        // full second pass, which counts for callers that watch rolling balls or the clock.
        return game.tap("PanelToolBox.btnClose").runSeconds(0.5).tap(tool).runSeconds(0.5);
    }
    Game& playSoftly()
    {
        game.press("powerBtn").runFrames(3).release();
        return game.runUntil([this] { return !table().state().isInturn(); }).runFrames(2);
    }

    // The amounts matter: 100 is shown as "N" and 99 as a number, and a single unsnooker leaves
    // none for a second use.
    Game game{{.record = {{"aim", 100}, {"unsnooker", 1}}}};
};

TEST_F(PlaySession, TakesNoPressWhileItZoomsInAndLeavesNothingBehindOnQuitting)
{
    game.tap("cueBall");
    EXPECT_FALSE(game.has("PopUpCuePoint"));

    game.settle().tap("btnQuit").settle().tap("btnCancel").settle();
    EXPECT_TRUE(table().state().isWaitingPlace()) << "the press on the button is not one on the table";
    EXPECT_TRUE(game.platform().desktop().keepsAwake);

    game.tap("btnQuit").settle().tap("btnOk").waitFor<MainMenu>();
    for (const char* piece : {"PoolTraining", "PoolTrainingHud", "PanelRocker", "PanelToolBox"})
        EXPECT_FALSE(game.has(piece)) << piece;
    EXPECT_FALSE(game.platform().desktop().keepsAwake);
}

TEST_F(PlaySession, LettingGoAnywhereButOnThePowerButtonCancelsTheShot)
{
    placeBall();
    for (const char* elsewhere : {"table", "cueBall", "PanelToolBox.btnClose"}) {
        game.press("powerBtn").runFrames(10);
        EXPECT_TRUE(table().state().isSettingPower());
        game.moveTo(game.centreOf(elsewhere)).release();
        EXPECT_TRUE(table().state().isUpdateCrossHair()) << elsewhere;
    }
    game.press("powerBtn").runFrames(10).release();
    EXPECT_TRUE(table().state().isInturn());
}

TEST_F(PlaySession, TheEnlargedBallSetsTheSpinOfOneShot)
{
    placeBall().tap("cueBall");
    const Clip& ball = game.part("cb");
    // Centre and radius are copied out now, because the popup closes on release and the later
    // presses still need them. `at` takes offsets in radii, the same measure as the spin.
    const QPointF centre = ball.scenePos();
    const double radius = ball.box().right();
    const auto at = [&](double x, double y) { return centre + radius * QPointF(x, y); };

    game.press(centre).moveTo(at(0.5, -0.25)).release();
    EXPECT_EQ(table().cueBall().spin(), Vec2(0.5, -0.25));
    EXPECT_FALSE(game.has("PopUpCuePoint"));

    // (0.9, 0.9) is about 1.27 radii from the centre, so the press begins off the ball, and
    // dragging on to the centre must not count.
    game.tap("cueBall").drag(at(0.9, 0.9), centre);
    EXPECT_EQ(table().cueBall().spin(), Vec2(0.5, -0.25)) << "a press beside the ball moves nothing";

    game.tap("cueBall")
        .press(centre)
        .moveTo(at(0, 0.75))
        .runFrames()
        .moveTo(at(0, 1.2))
        .runFrames()
        .release();
    EXPECT_EQ(table().cueBall().spin(), Vec2(0, 0.75)) << "the last point that lay on the ball";

    playSoftly();
    EXPECT_EQ(table().cueBall().spin(), Vec2());
    EXPECT_EQ(game.part("sideLocation").pos(), QPointF());
}

TEST_F(PlaySession, APaidGuideCostsOneItemAndLastsOneShot)
{
    placeBall();
    EXPECT_EQ(game.text("bAim.count"), "N");
    use("bAim");
    // The guide is already on, so the second use is free: two uses take 100 down to 99.
    use("bAim");
    EXPECT_EQ(game.text("bAim.count"), "99");
    EXPECT_EQ(table().guider().guideType(), GuideType::Aim);

    playSoftly();
    EXPECT_EQ(table().guider().guideType(), GuideType::None);
    use("bUnsnooker");
    EXPECT_EQ(table().guider().guideType(), GuideType::UnSnooker);
    EXPECT_TRUE(game.shows("Aim at a cushion"));

    use("bUnsnooker");
    EXPECT_TRUE(game.has("PopUpShop"));
    EXPECT_EQ(game.record().unsnooker(), 0);
}

TEST_F(PlaySession, NoItemIsSpentWhereItCouldNotHelp)
{
    placeBall().tap("bAim");
    EXPECT_EQ(game.record().aim(), 100) << "the tool is tucked away beyond the stage's edge";

    // Power builds for 40 frames so that the balls are still rolling after the second that use()
    // takes.
    game.press("powerBtn").runFrames(40).release();
    use("bAim");
    EXPECT_EQ(game.record().aim(), 100) << "the balls are rolling";

    game.runUntil([this] { return !table().state().isInturn(); });
    placeBall().waitFor<EffInGame>(240);
    // Aiming is still open at this point, so a refusal below can come only from the expired time,
    // not from the table state.
    ASSERT_TRUE(table().state().isUpdateCrossHair());
    use("bAim");
    EXPECT_EQ(game.record().aim(), 100) << "the time is up";
    EXPECT_FALSE(game.has("animation"));
}

TEST_F(PlaySession, TheSettingsStopTheClockAndTakeEffect)
{
    placeBall().tap(session().mapToScene(180, 0)).runFrames(2);
    EXPECT_TRUE(game.has("ladjust"));
    const QString time = use("btnSetting").text("PoolTrainingHud.t");

    game.tap("btnTunning").tap("btnBgm").runSeconds(10);
    EXPECT_EQ(game.text("PoolTrainingHud.t"), time);
    EXPECT_EQ(game.platform().speakers().playing(), QStringList());

    // Turned off before btnBgm is tapped a second time, so that this tap must not bring the music
    // back.
    game.services().profile.setting.set(Setting::Toggle::MusicOn, false);
    game.tap("btnBgm").tap("PopUpIGSetting.btnClose").runSeconds(2);
    EXPECT_EQ(game.platform().speakers().playing(), QStringList()) << "music is off altogether";
    EXPECT_NE(game.text("PoolTrainingHud.t"), time);
    EXPECT_FALSE(game.has("ladjust"));
}

TEST_F(PlaySession, ANewTableAndANewCueAreUsedAtOnce)
{
    game.record().addTable(3, TableFamily::Pool);
    // Starts the pool choice at 0, so that the 3 read later comes from the tap on tbl3.
    game.record().setCt(TableFamily::Pool, 0);
    game.settle();
    use("bTable").tap("tbl3").tap(QPointF(500, 150)).settle();
    EXPECT_EQ(table().tableID(), 3);
    EXPECT_EQ(game.record().ct(TableFamily::Pool), 3);
    EXPECT_EQ(game.record().ct(TableFamily::Snooker), 0);

    game.record().addCue(40);
    game.record().setCc(40);
    EXPECT_EQ(table().cue().definition().id, 40);
}

TEST(Announcement, CheersOrSighsAndCallsBackOnceAfterThreeAndAHalfSeconds)
{
    Game game;
    for (const auto& [won, sound] : {std::pair{true, "aploud"}, {false, "sign"}}) {
        int calls = 0;
        game.platform().speakers().played.clear();
        game.services().open<EffInGame>(EffInGame::Kind::Match, won, [&] { ++calls; });
        // 3.4 and then 3.7 seconds in all bracket the three and a half at which the callback is
        // due.
        game.runSeconds(3.4);
        EXPECT_EQ(calls, 0);
        game.runSeconds(0.3);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(game.has("EffInGame"));
        // value(0) yields an empty string for an empty list, so silence fails the check instead of
        // reading out of range.
        EXPECT_TRUE(game.platform().speakers().played.value(0).startsWith(sound));
    }
}

} // namespace
} // namespace brix::test
