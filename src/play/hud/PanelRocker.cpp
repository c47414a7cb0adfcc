/*
 * Draws the shot controls and turns a drag on an enlarged cue ball into spin. `showCuePos` opens
 * the popup with the mark where the small ball has it; the popup moves its mark with the pointer
 * and on release hands the offset to `updateCuepos`, which moves the small mark and sets the
 * simulator's spin. Offsets outside the popup are measured on the small ball.
 */
#include "play/hud/PanelRocker.h"

#include "art/Button.h"
#include "art/Panel.h"
#include "art/ShotControls.h"
#include "engine/sim/Const.h"
#include "play/BaseGame.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double smallRadius = Const::rockerRadius;
// Converts between the two balls: a mark 40 to the right on the big ball is a spin offset of 10 on
// the small one.
constexpr double enlargement = 4;
constexpr double bigRadius = smallRadius * enlargement;
constexpr double powerRadius = 44;
/// The panel's origin is the bottom right corner of the screen.
constexpr double columnX = -53;
// How far below the screen's edge the panel starts its slide, before scaling.
constexpr double panelHeight = 260;

Control& addControl(Clip& parent, const QString& name, double radius, void (*draw)(QPainter&, double))
{
    const QRectF area = centredBox(2 * radius, 2 * radius);
    Control& control = parent.add<Control>(name, area);
    control.face().add<Picture>({}, area, [=](QPainter& painter) { draw(painter, radius); })->setOverhang(4);
    return control;
}

Clip& addMark(Clip& parent, const QString& name, double radius)
{
    return parent.add<Picture>(name, centredBox(2 * radius, 2 * radius),
                               [radius](QPainter& painter) { drawSpinMark(painter, {}, radius); });
}

Clip& addBigBall(Clip& popup)
{
    addControl(popup, "cb", bigRadius, drawSpinBall);
    const auto addCaption = [&](const Text& caption, double y) {
        popup.add<Panel>({}, centredBox(140, 34).translated(0, y), PanelLook::Well, 17);
        popup.add<Label>({}, caption, TextStyle{.size = 18, .bold = true}).at(0, y);
    };
    addCaption({"Follow", "跟进"}, -bigRadius - 26);
    addCaption({"Draw back", "拉回"}, bigRadius + 26);
    return addMark(popup, "sl", 20);
}

} // namespace

// The spin ball and the power button hang on `m_shotControls`, the let button on the panel itself,
// so `setActive` does not fade it. `m_shotControls` must stay declared before the members that are
// built on it.
PanelRocker::PanelRocker(Services& services, BaseGame& game)
    : SlidingPanel(services)
    , m_game(&game)
    , m_cueBall(addControl(m_shotControls, "cueBall", smallRadius, drawSpinBall))
    , m_sideLocation(addMark(m_cueBall, "sideLocation", 6.5))
    , m_powerBtn(addControl(m_shotControls, "powerBtn", powerRadius, drawPowerButton))
    , m_letrod(
          add<Button>("letrod", Text{"Pass", "让杆"}, ButtonStyle{Tone::Neutral, 92, 40}).at(columnX, -238))
{
    m_cueBall.setPos(columnX, -166);
    m_powerBtn.setPos(columnX, -61);
    m_letrod.setVisible(false);
    setActive(false);

    const QPointF corner(services.view.screen_width(), services.view.screen_height());
    slideIn(corner + QPointF(0, panelHeight * scale()), corner);
}

void PanelRocker::setActive(bool active)
{
    m_shotControls.setOpacity(active ? 0.5 : 0.1);
}

void PanelRocker::showCuePos()
{
    services().sound.playButtonSound();
    m_cuePoint = &services().open<PopUpCuePoint>(*this, m_sideLocation.pos());
}

void PanelRocker::updateCuepos(QPointF offset)
{
    showSpin(offset);
    // The game may be gone before the panel has slid out; then only the mark moves.
    if (m_game)
        m_game->getSimulator().setSpin(offset.x(), offset.y());
}

void PanelRocker::closeCuePos()
{
    if (m_cuePoint)
        services().view.removePopUp(*m_cuePoint);
}

void PanelRocker::deleteMe()
{
    // The popup holds a plain reference to this panel, so it has to go before the panel does.
    closeCuePos();
    SlidingPanel::deleteMe();
}

PopUpCuePoint::PopUpCuePoint(Services& services, PanelRocker& rocker, QPointF offset)
    : IPopup(services.view.uiLayer())
    , m_rocker(rocker)
    , m_mark(addBigBall(*this))
{
    m_mark.setPos(offset * enlargement);
    setPos(services.view.centre());
    setScale(services.view.ui_scale());
    services.view.addPopUp(*this);
}

// A press off the ball moves nothing, but its release still closes the popup and sets the spin
// that the mark shows.
void PopUpCuePoint::onMouseDown(const PointerEvent& event)
{
    m_mouseDown = true;
    m_following = moveMark(event.pos);
    // Follows the pointer each frame. Once it leaves the ball, the mark waits at the last point
    // that was on it.
    if (m_following)
        onFrame([this] { moveMark(stage().pointer()); });
}

void PopUpCuePoint::onMouseUp(const PointerEvent& event)
{
    // The first release is that of the press which opened the popup.
    if (!m_mouseDown)
        return;
    if (m_following)
        moveMark(event.pos);
    m_rocker.updateCuepos(m_mark.pos() / enlargement);
    // Removes this very popup, so it stays the last step.
    m_rocker.closeCuePos();
}

// Mapping into the popup undoes its position and scale, so the distance from its origin compares
// directly with `bigRadius`. The rim itself counts as on the ball.
bool PopUpCuePoint::moveMark(QPointF stagePoint)
{
    const QPointF point = mapFromScene(stagePoint);
    const bool onBall = QLineF({}, point).length() <= bigRadius;
    if (onBall)
        m_mark.setPos(point);
    return onBall;
}

} // namespace brix
