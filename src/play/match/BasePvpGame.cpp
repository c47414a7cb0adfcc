/*
 * Runs a match in which the peer's actions are replayed on the local table. onZoomed opens the
 * panel, start follows once that has slid in, and gameLoop then carries the match. My input goes
 * to the table and is sent on as actions; the peer's come out of m_controller and pass through
 * applyOpponent. Shots of both sides meet in doTurnOver, which continues the visit, passes the
 * turn or ends the match. Input and panel follow the turn kept in m_stats.
 */
#include "play/match/BasePvpGame.h"

#include "catalog/Localization.h"
#include "engine/sim/Const.h"
#include "play/hud/EffInGame.h"
#include "play/hud/PanelRocker.h"
#include "play/hud/PanelTalk.h"
#include "play/hud/PanelToolBox.h"
#include "play/hud/PvpHud.h"
#include "play/match/PeerActions.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/popup/PopUpConfirm.h"
#include "ui/screen/PvpMatchEnd.h"

namespace brix {
namespace {

using namespace Localization;
using enum SimAction::Code;

constexpr int timeUpsThatLose = 3;

} // namespace

BasePvpGame::BasePvpGame(Services& services, SimType game, PvpMode mode, const PlayerData& opponent,
                         bool meBreak)
    : BaseGame(services, game, matchSetup(services, game, mode))
    , m_stats(PvpStats::create(getSimulator(), {.gameType = game,
                                                .pvpMode = mode,
                                                .me = services.profile.me(),
                                                .op = opponent,
                                                .meBreak = meBreak || !PvpController::hasOpponent(services)}))
    , m_controller(services, getSimulator(), *m_stats)
    , m_panelTalk(&services.open<PanelTalk>())
{
    connect(&m_controller, &PvpController::suspended, this,
            [this](bool away) { away ? BaseGame::pause() : resume(); });
}

TableSetup BasePvpGame::matchSetup(Services& services, SimType game, PvpMode mode)
{
    // Starts from the player's own setup, but the guide and the shot time are overwritten by the
    // rules of the mode.
    TableSetup setup = ownSetup(services, game);
    setup.enableGuide = rulesOf(mode).hasGuide;
    setup.secondsPerBreak = rulesOf(mode).shotSeconds(game);
    return setup;
}

void BasePvpGame::updateSetting()
{
    services().profile.setting.vchat() ? m_panelTalk->show() : m_panelTalk->hide();
    BaseGame::updateSetting();
}

bool BasePvpGame::setGuide(GuideType type)
{
    // The turn is tested first, so out of turn the guide is refused without asking the base class.
    return m_stats->myTurn() && BaseGame::setGuide(type);
}

void BasePvpGame::setCueTheme(CueDef cue)
{
    if (m_stats->myTurn())
        BaseGame::setCueTheme(cue);
}

void BasePvpGame::onZoomed()
{
    m_hud = &openHud<PvpHud>(*m_stats, getSimulator());
    m_controller.setChatHandler(m_hud);
    connect(m_hud, &SlidingPanel::complete, this, &BasePvpGame::start);
}

void BasePvpGame::start()
{
    show();
    showMessage(m_stats->myTurn() ? str_youopen : str_opopen);
    getSimulator().run();
    state().setMatchRunning();
    updateInput();
}

void BasePvpGame::gameLoop()
{
    BaseGame::gameLoop();
    if (!state().isMatchRunning())
        return;
    if (const auto action = m_controller.update())
        applyOpponent(*action);
    // Asked again because the opponent's action may just have ended the match.
    if (!state().isMatchRunning())
        return;
    m_hud->updateOnFrame();
    // A shot already under way may finish although the clock reads zero. The opponent's time-up is
    // not judged here; it arrives with their Turning action.
    if (m_hud->timeUp() && m_stats->myTurn() && isBeforeShot())
        onMyTimeUp();
}

bool BasePvpGame::isBeforeShot() const
{
    const SimState& turn = getSimulator().state();
    return turn.isWaitingPlace() || turn.isUpdateCrossHair() || turn.isSettingPower();
}

void BasePvpGame::applyOpponent(const SimAction& action)
{
    ISimulator& table = getSimulator();
    const bool understood = table.perform(action);
    if (!understood)
        m_controller.distrustOpponent();
    // Ball texts that could not be read have left this table's own result standing.
    const SimAction applied =
        understood ? action : SimAction{Adjust, table.activeBallsDesc(), table.pottedBallsDesc()};

    // Goes by the type even if the action was not understood, so an unreadable Adjust still gets
    // the shot judged.
    if (action.t == Adjust)
        doTurnOver();
    else if (action.t == Turning)
        onOpponentTurnEnded(action.p1 == timeUpWord);
    // Written last, so the turn and the ball on are those after the action has taken effect.
    m_controller.recorder().write(applied, m_stats->myTurn(), table.state().colorRequired);
}

void BasePvpGame::onOpponentTurnEnded(bool timeUp)
{
    services().sound.playTurnRing();
    switchTurn(timeUp);
    if (!timeUp)
        return;
    offerLet(true);
    // Time-ups add up and need not follow one another: no method here sets the count back after a
    // good shot.
    if (++m_opponentTimeUps == timeUpsThatLose)
        gameEnd(true);
}

void BasePvpGame::onMyTimeUp()
{
    // The turn is passed before the count is tested, so the peer is told of the third time-up as
    // well.
    handOver(true);
    services().sound.playTimeup();
    if (++m_myTimeUps < timeUpsThatLose)
        return showMessage(str_metimealert);
    showMessage(str_metimeuplost);
    m_controller.meQuit();
    gameEnd(false);
}

void BasePvpGame::handOver(bool timeUp)
{
    // Lets go of the cue before the turn is sent, so anything this release sends reaches the peer
    // ahead of it.
    getSimulator().onMouseUp(false);
    offerLet(false);
    m_controller.sendTurn(timeUp);
    switchTurn(timeUp);
}

void BasePvpGame::switchTurn(bool afterTimeUp)
{
    // A peer need not have called its power off before passing the turn.
    getSimulator().onMouseUp(false);
    // Comes before the other two calls, which read the turn from m_stats.
    m_stats->switchTurn(afterTimeUp);
    m_hud->updateOnTurn();
    updateInput();
}

void BasePvpGame::updateInput()
{
    const bool mine = m_stats->myTurn();
    ISimulator& table = getSimulator();
    table.setInputOn(mine);
    table.setupCue(m_stats->shooter().cue());
    // While the cue ball is still to be placed the rocker stays off; onStartCross turns it on.
    rocker().setActive(mine && !table.state().isWaitingPlace());
    rocker().showSpin(QPointF(table.cueBall().spin().x, table.cueBall().spin().y) * Const::rockerRadius);
    if (!mine) {
        table.guider().clear();
        rocker().closeCuePos();
    }
}

/// After every judged shot, whoever played it.
void BasePvpGame::doTurnOver()
{
    const ShotOutcome outcome = m_stats->update();
    if (outcome.decided)
        return finishByRules(outcome);

    if (outcome.respottedBlack)
        showMessage(str_duce);
    if (outcome.myCentury)
        services().open<EffInGame>(EffInGame::Kind::Century, true);
    if (!getSimulator().state().isNoFoul())
        announceFoul();

    // Taken before resetTurn, which readies the state for the next shot.
    const bool visitEnded = getSimulator().state().endOfBreak;
    getSimulator().resetTurn();
    // Returns early because handOver updates the panel and the input itself, through switchTurn.
    if (visitEnded && m_stats->myTurn())
        return handOver(false);
    // The turn is not switched here but when the peer's Turning action arrives; until then the
    // opponent stays in turn.
    if (visitEnded)
        m_controller.expectTurn();
    m_hud->updateOnTurn();
    updateInput();
}

void BasePvpGame::announceFoul()
{
    const bool mine = m_stats->myTurn();
    services().sound.playAlertSound();
    showMessage((mine ? str_you : str_op) + foulDescription(getSimulator().state()) +
                (mine ? str_opbreak : str_mebreak));
    offerLet(!mine);
}

void BasePvpGame::finishByRules(const ShotOutcome& outcome)
{
    const IMatchResult& result = m_stats->result();
    m_hud->updateOnTurn();
    // Stops the clock and the opponent's actions in gameLoop while the closing effect still plays.
    state().setMatchOver();
    m_controller.recorder().setValid(outcome.myMaximum || result.clearance);

    using enum EffInGame::Kind;
    const auto end = [this, won = result.meWin] { gameEnd(won); };
    // One effect plays at most: a maximum goes before a century, and that before a clearance.
    // gameEnd waits for it to finish; without an effect it follows at once.
    if (outcome.myMaximum || outcome.myCentury || result.clearance)
        services().open<EffInGame>(outcome.myMaximum   ? Maximum
                                   : outcome.myCentury ? Century
                                                       : Clearance,
                                   true, whileAlive(this, end));
    else
        end();
}

void BasePvpGame::gameEnd(bool meWin)
{
    state().setMatchOver();
    m_stats->setMeWin(meWin);
    // The inner closure holds its own copy of the result, so opening the end screen does not
    // depend on m_stats, which goes with the game.
    services().open<EffInGame>(EffInGame::Kind::Match, meWin, whileAlive(this, [this] {
                                   deleteMe([&all = services(), result = m_stats->result(),
                                             robot = withRobot()] { all.open<PvpMatchEnd>(result, robot); });
                               }));
}

void BasePvpGame::onQuitPressed()
{
    services().confirm.confirmQuitGame2(
        this, unlessOver([this] {
            // Must precede deleteMe, as the controller is part of this game.
            m_controller.meQuit();
            deleteMe([&navigator = services().navigator] { navigator.showMainMenu(); });
        }));
}

void BasePvpGame::mouseDownHandler(const PointerEvent& event)
{
    // The talk buttons come first and so work in either turn. The toolbox is asked before the turn
    // is checked, because testHit also tucks the drawer in.
    if (!m_mic && m_panelTalk->ptt().hit(event.pos)) {
        m_mic = &services().open<PanelMicphone>();
    } else if (m_panelTalk->vchat().hit(event.pos)) {
        m_panelTalk->vChat();
    } else if (toolbox().testHit(event.pos) || !m_stats->myTurn() || !isBeforeShot() ||
               !state().isMatchRunning()) {
        // Nothing reaches the table during a shot: spin set then would change it here and not for the peer.
    } else if (rocker().letrod().hit(event.pos)) {
        handOver(false);
    } else {
        pressOnTable(event);
    }
}

void BasePvpGame::mouseUpHandler(const PointerEvent& event)
{
    // This release belongs to the press that opened the microphone and is kept from the table.
    if (PanelMicphone* mic = std::exchange(m_mic, nullptr))
        mic->deleteMe();
    else if (m_stats->myTurn())
        BaseGame::mouseUpHandler(event);
}

void BasePvpGame::onLeaving()
{
    if (m_mic)
        m_mic->deleteMe();
    m_panelTalk->deleteMe();
    // Leaves the controller no handler, so it cannot call a panel that is gone.
    m_controller.setChatHandler(nullptr);
    m_controller.recorder().close(m_stats->result());
}

void BasePvpGame::offerLet(bool offered)
{
    rocker().letrod().setVisible(offered && getSimulator().simType() == SimType::Snooker);
}

void BasePvpGame::onTurnOver()
{
    // The opponent's shot also comes to rest on this table, but it is judged when their Adjust
    // arrives.
    if (!m_stats->myTurn())
        return;
    ISimulator& table = getSimulator();
    table.applyRule();
    // Sent before doTurnOver, which may send the turn: the peer has to judge the shot before it
    // takes over. The ball texts are also taken before resetTurn.
    m_controller.send({Adjust, table.activeBallsDesc(), table.pottedBallsDesc()});
    doTurnOver();
}

void BasePvpGame::onSetSpin(double spinX, double spinY)
{
    rocker().showSpin({spinX, spinY});
    m_controller.send(SimAction::withNumbers(CuePos, spinX, spinY));
}

void BasePvpGame::onStrike(double cueRotation, double cueImpulse)
{
    BaseGame::onStrike(cueRotation, cueImpulse);
    // Brings the peer's aim up to date before the strike that depends on it.
    m_controller.sendAimPoint();
    m_controller.send(SimAction::withNumbers(Strike, cueRotation, cueImpulse));
}

void BasePvpGame::onPowerDown()
{
    // Starting the shot gives up the choice of handing the table back.
    offerLet(false);
    m_controller.sendAimPoint();
    m_controller.send({PowerDown});
}

void BasePvpGame::onCancelPower()
{
    m_controller.send({CancelPower});
}

void BasePvpGame::onStartCross()
{
    const Vec2 metres = toMetres(getSimulator().cueBall().position());
    // The place goes out in metres, so the position is converted first.
    m_controller.send(SimAction::withNumbers(PlaceBall, metres.x, metres.y));
    offerLet(false);
    rocker().setActive(m_stats->myTurn());
}

} // namespace brix
