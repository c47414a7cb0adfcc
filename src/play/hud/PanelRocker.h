#pragma once

#include "ui/frame/IPopup.h"
#include "ui/widget/SlidingPanel.h"

namespace brix {

class BaseGame;

/// The controls in the bottom right corner: the spin ball, the power button and the let button.
/// The play session decides what a press on them does.
class PanelRocker final : public SlidingPanel {
public:
    PanelRocker(Services& services, BaseGame& game);

    Clip& cueBall() const { return m_cueBall; }
    Clip& powerBtn() const { return m_powerBtn; }
    Clip& letrod() const { return m_letrod; }

    /// Only its look: it is faint while the player cannot shoot.
    void setActive(bool active);
    /// Opens the enlarged ball.
    void showCuePos();
    /// Moves the mark to this offset on the small ball, and gives the table that spin.
    void updateCuepos(QPointF offset);
    /// Only shows a spin that the table has already.
    void showSpin(QPointF offset) { m_sideLocation.setPos(offset); }
    void reset() { showSpin({}); }
    /// Closes the enlarged ball, if it is open, without setting a spin.
    void closeCuePos();

    void deleteMe() override;

private:
    QPointer<BaseGame> m_game;
    Clip& m_shotControls = add<Clip>({});
    Clip& m_cueBall;
    Clip& m_sideLocation;
    Clip& m_powerBtn;
    Clip& m_letrod;
    QPointer<IPopup> m_cuePoint;
};

/// The enlarged cue ball on which the player sets the spin. Letting go closes it.
class PopUpCuePoint final : public IPopup {
public:
    PopUpCuePoint(Services& services, PanelRocker& rocker, QPointF offset);

    void onMouseDown(const PointerEvent& event) override;
    void onMouseUp(const PointerEvent& event) override;

private:
    /// False when the stage point is off the ball.
    bool moveMark(QPointF stagePoint);

    PanelRocker& m_rocker;
    Clip& m_mark;
    bool m_mouseDown = false;
    /// The press lay on the ball.
    bool m_following = false;
};

} // namespace brix
