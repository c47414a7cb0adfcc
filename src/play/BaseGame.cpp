/*
 * Runs a game's table from the opening zoom to its removal. The constructor builds the simulator,
 * its view and two control panels, then zooms in and calls `onZoomed`; frames and pointer events
 * arrive once `show` has connected them. A press goes to the HUD's quit button first, by default
 * then to the toolbox, then to the spin ball, and what is left to the simulator. Frames depend on
 * `m_state`, which starts as over, so a subclass has to set it running.
 */
#include "play/BaseGame.h"

#include "engine/sim/Tables.h"
#include "platform/Platform.h"
#include "play/hud/PanelRocker.h"
#include "play/hud/PanelToolBox.h"
#include "play/hud/TopHud.h"
#include "play/table/TableView.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpPlayerDetail.h"

namespace brix {
namespace {

/// The table stands this far below the middle of the screen, to leave room for the HUD.
constexpr double belowMiddle = 30;
constexpr double zoomStart = 0.7;
constexpr double zoomSeconds = 1;

// A given layout decides the simulator by itself: `game` is then not looked at. The listener goes
// into this function's own copy of the setup.
std::unique_ptr<ISimulator> buildTable(SimType game, TableSetup setup, ISimListener& listener,
                                       const std::optional<SnookerLayout>& layout)
{
    setup.listener = &listener;
    return layout ? std::make_unique<SimSnooker>(setup, *layout) : makeSimulator(game, setup);
}

} // namespace

BaseGame::BaseGame(Services& services, SimType game, TableSetup setup,
                   const std::optional<SnookerLayout>& layout)
    : Clip(services.view.gameLayer())
    , m_services(services)
    , m_simulator(buildTable(game, setup, *this, layout))
    , m_table(add<TableView>("table", *m_simulator, services.sound))
    , m_rocker(&services.open<PanelRocker>(*this))
    , m_toolbox(&services.open<PanelToolBox>(*this))
{
    services.sound.setMusicIngame(true);
    m_simulator->setTunning(services.profile.setting.tunning());
    m_simulator->guider().enableSuperme(services.profile.datas.superme());

    const ViewManager& view = services.view;
    setPos(view.centre() + QPointF(0, belowMiddle));
    setScale(zoomStart);
    services.sound.playRackSound();
    tween(zoomSeconds).scale(ISimulator::fitScale(view.screen_width(), view.screen_height())).then([this] {
        onZoomed();
    });
}

// Leaves the listener unset, since `buildTable` fills it in.
TableSetup BaseGame::ownSetup(Services& services, SimType game)
{
    const PlayerData me = services.profile.me();
    return {.tableID = me.table(game), .cue = me.cue()};
}

PanelRocker& BaseGame::rocker() const
{
    return *m_rocker;
}

PanelToolBox& BaseGame::toolbox() const
{
    return *m_toolbox;
}

void BaseGame::pause()
{
    if (m_state.isMatchRunning())
        m_state.setMatchPause();
}

// Acts on a paused match only, so a dialog that closes after the end cannot start the frames
// again.
void BaseGame::resume()
{
    if (m_state.isMatchPause())
        m_state.setMatchRunning();
}

void BaseGame::updateSetting()
{
    m_simulator->setTunning(m_services.profile.setting.tunning());
}

bool BaseGame::setGuide(GuideType type)
{
    Guide& guide = m_simulator->guider();
    const bool aim = type == GuideType::Aim;
    // A game that ends on its clock leaves the table aiming, with no shot to come.
    const bool aiming = !m_state.isMatchOver() && m_simulator->state().isUpdateCrossHair();
    // A guide that is already on is refused too, so a second press during the same shot is not
    // charged: the toolbox takes one off the stock only on true.
    if (!aiming || (aim ? guide.isGuideAim() : guide.isGuideUnSnooker()))
        return false;
    aim ? guide.setGuideAim() : guide.setGuideUnSnooker();
    guide.clear(); // So that it is drawn anew without waiting for the aim to move.
    return true;
}

void BaseGame::showMessage(const Text& message)
{
    m_simulator->showCueMessage(say(message).toStdString());
}

void BaseGame::show()
{
    m_services.platform.shell->setKeepAwake(true);
    onFrame([this] {
        if (m_state.isMatchRunning())
            gameLoop();
    });
    const Clip* mainLayer = &m_services.view.mainLayer();
    connect(mainLayer, &Clip::pressed, this, &BaseGame::routePress);
    connect(mainLayer, &Clip::released, this, [this](const PointerEvent& event) {
        if (!isRemoved())
            mouseUpHandler(event);
    });
    updateSetting();
}

void BaseGame::gameLoop()
{
    m_table.step();
}

void BaseGame::routePress(const PointerEvent& event)
{
    if (isRemoved())
        return;
    // There is no HUD before `openHud`, and then the press goes straight on. A press on the quit
    // button stops here even after the end, when it makes its sound and does nothing else.
    if (!m_hud || !m_hud->testHitQuit(event.pos))
        return mouseDownHandler(event);
    m_services.sound.playButtonSound();
    if (!m_state.isMatchOver())
        onQuitPressed();
}

// The state is looked at when the callback runs, not when it is made. It holds a bare `this`, so
// it must not be run after the game object is gone.
Callback BaseGame::unlessOver(Callback action) const
{
    return [this, action = std::move(action)] {
        if (!m_state.isMatchOver())
            action();
    };
}

void BaseGame::mouseDownHandler(const PointerEvent& event)
{
    if (!m_toolbox->testHit(event.pos))
        pressOnTable(event);
}

void BaseGame::pressOnTable(const PointerEvent& event)
{
    if (m_rocker->cueBall().hit(event.pos))
        m_rocker->showCuePos();
    else
        m_simulator->onMouseDown(m_rocker->powerBtn().hit(event.pos));
}

void BaseGame::mouseUpHandler(const PointerEvent& event)
{
    // Every release counts, wherever it lies: one that was passed over would leave the cue following the
    // pointer, or the power swinging, with no button held.
    m_simulator->onMouseUp(m_rocker->powerBtn().hit(event.pos));
}

// `reset` moves the mark on the small ball back to its middle and leaves the simulator's spin
// alone.
void BaseGame::readyForNextShot()
{
    m_rocker->setActive(true);
    m_rocker->reset();
}

void BaseGame::onStrike(double, double)
{
    m_rocker->setActive(false);
}

// Needs a HUD from `openHud`, because `next` waits for that panel to slide out. A second call
// returns at once and drops its `next`.
void BaseGame::deleteMe(Callback next)
{
    if (isRemoved())
        return;
    // Comes first, so that frames stop and callbacks from `unlessOver` do nothing while the parts
    // are taken down.
    m_state.setMatchOver();
    PopUpPlayerDetail::deleteMe(m_services);
    onLeaving();
    m_simulator->destroy();
    m_rocker->deleteMe();
    m_toolbox->deleteMe();
    remove();
    m_services.platform.shell->setKeepAwake(false);
    m_services.sound.setMusicIngame(false);

    // The HUD is the context as well as the sender, so `next` does not depend on this clip, which
    // is already removed. The connection must stand before the HUD is told to go.
    connect(m_hud, &SlidingPanel::gone, m_hud, std::move(next));
    m_hud->deleteMe();
}

} // namespace brix
