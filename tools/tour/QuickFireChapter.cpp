/*
 * Shows the quick-fire training: its controls and toolbox, the announcements that can cross the
 * table, and the result on a tablet. All three walks begin with `startAndPlace`, which must finish
 * before anything else on the table is touched. Potted balls are reported straight to the hud, so
 * no shot has to be played.
 */
#include "Chapters.h"
#include "play/hud/EffInGame.h"
#include "play/hud/PoolTrainingHud.h"
#include "play/training/PoolTraining.h"

namespace brix::tour {
namespace {

void startAndPlace(Game& game, const QString& tab)
{
    game.tap(tab).settle().tap("m1").waitFor<PoolTraining>();
    // The drag is a single pixel long, from x 400 to 401, and the screen settles on both sides of
    // it.
    game.settle().drag({400, 300}, {401, 300}).settle();
}

// The panel opens through the button called "btnClose". Returning the game lets callers go on with
// the next tap in the same line.
Game& openToolbox(Game& game)
{
    return game.tap("PanelToolBox.btnClose").settle();
}

void controls(const Tour& tour)
{
    Game game(tour.player({{"aim", 12}, {"unsnooker", 150}}));
    startAndPlace(game, "a2");
    auto& hud = *game.find<PoolTrainingHud>();
    for (int ball = 1; ball <= 13; ++ball)
        hud.updatePotted(ball);
    tour.save(game.runSeconds(3), "PoolTraining");
    tour.save(openToolbox(game), "PanelToolBox");
    tour.save(game.tap("bAim").runSeconds(1), "PanelToolBox-sight");
    // The settling inside the call runs first, so the sight from the picture before has time to
    // finish before the toolbox is opened again.
    tour.save(openToolbox(game.settle()).tap("bUnsnooker").runSeconds(1), "PanelToolBox-solver");
    tour.save(openToolbox(game.settle()).tap("btnSetting").settle().tap("btnVchat").settle(),
              "PopUpIGSetting");
    game.tap("PopUpIGSetting.btnClose").settle().tap("cueBall").settle();
    // Presses 60 to the left of the centre and 90 below it, and keeps holding during the picture.
    // The next line must let go before it can press "powerBtn".
    tour.save(game.press(game.centreOf("cb") + QPointF(-60, 90)), "PopUpCuePoint");
    tour.save(game.release().settle().press("powerBtn").runSeconds(0.5), "PanelRocker-power");
}

void announcements(const Tour& tour)
{
    using enum EffInGame::Kind;
    Game game(tour.player());
    startAndPlace(game, "a3");
    for (const auto& [kind, won, name] : {std::tuple{SnookerTask, true, "passed"},
                                          {SnookerTask, false, "failed"},
                                          {QuickFire, true, "time-up"},
                                          {Match, true, "won"},
                                          {Match, false, "lost"},
                                          {Century, true, "100"},
                                          {Maximum, true, "147"},
                                          {Clearance, true, "clearance"}}) {
        // Opened directly, as most of these moments would take a long game to reach. The picture
        // is taken after one second, and settling then clears the way for the next.
        game.services().open<EffInGame>(kind, won);
        tour.save(game.runSeconds(1), QString("EffInGame-") + name);
        game.settle();
    }
}

void resultOnATablet(const Tour& tour)
{
    GameSetup setup = tour.player({{"vip", {1}}});
    setup.device.manufacturer = "Android";
    setup.screen = {1024, 768};
    Game game(setup);
    startAndPlace(game, "a3");
    tour.save(openToolbox(game), "PoolTraining-tablet");
    for (int ball = 1; ball <= 3; ++ball)
        game.find<PoolTrainingHud>()->updatePotted(ball);
    // Nothing more is played, so the training has to run out by itself, which needs a longer limit
    // than the other waits here.
    game.waitFor<PoolTrainingEnd>(180);
    tour.save(game.settle(), "PoolTrainingEnd");
}

} // namespace

void quickFire(const Tour& tour)
{
    controls(tour);
    announcements(tour);
    resultOnATablet(tour);
}

} // namespace brix::tour
