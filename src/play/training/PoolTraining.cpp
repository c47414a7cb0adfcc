/*
 * Runs a quick-fire game against the clock. Once the table has zoomed in, the panel opens and the
 * simulator starts; after that `gameLoop` watches the clock and `onTurnOver` settles each shot.
 * When time is up an effect plays, and its callback replaces the game with the result screen.
 */
#include "play/training/PoolTraining.h"

#include "catalog/Localization.h"
#include "engine/sim/SimPool.h"
#include "play/hud/EffInGame.h"
#include "play/hud/PoolTrainingHud.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/popup/PopUpConfirm.h"

namespace brix {

PoolTraining::PoolTraining(Services& services, SimType game)
    : BaseGame(services, game, ownSetup(services, game))
{}

void PoolTraining::onZoomed()
{
    // `m_gui` is null until this runs, and the loop, pot and turn handlers use it without a test.
    show();
    m_gui = &openHud<PoolTrainingHud>();
    showMessage(Localization::str_poolguide);
    getSimulator().state().colorRequired = BallColor::Any;
    getSimulator().run();
    state().setMatchRunning();
    readyForNextShot();
}

void PoolTraining::gameLoop()
{
    BaseGame::gameLoop();
    m_gui->updateClock();
    if (!m_gui->timeUp())
        return;
    state().setMatchOver();
    services().sound.playTimeup();
    services().open<EffInGame>(EffInGame::Kind::QuickFire, true, whileAlive(this, [this] { showResult(); }));
}

void PoolTraining::onQuitPressed()
{
    // The callback holds the navigator and not `this`, so that it does not need the game that is
    // being deleted.
    services().confirm.confirmQuitGame(
        this,
        unlessOver([this] { deleteMe([&navigator = services().navigator] { navigator.showMainMenu(); }); }));
}

void PoolTraining::onBallPotted(const BallBase& ball)
{
    m_gui->updatePotted(ball.index());
}

void PoolTraining::onTurnOver()
{
    // The cast is unchecked: the game must have been built with a type whose simulator is a
    // `SimPool`.
    auto& table = static_cast<SimPool&>(getSimulator());
    // The rule is applied before the panel reads the state, and the turn is reset after, so the
    // panel sees the shot as judged.
    table.applyQuickFireRule();
    m_gui->updateTurn(table.state().endOfBreak && table.state().isNoFoul(), table.rack());
    table.resetTurn();
    readyForNextShot();
}

void PoolTraining::showResult()
{
    // The type and the result are copied now, as the panel and the simulator may not be there when
    // the end screen opens.
    deleteMe([&all = services(), game = getSimulator().simType(), result = m_gui->getResult()] {
        all.open<PoolTrainingEnd>(game, result);
    });
}

} // namespace brix
