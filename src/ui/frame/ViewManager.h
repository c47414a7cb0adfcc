#pragma once

#include "stage/Stage.h"

#include <vector>

namespace brix {

class Canvas;
class IPopup;

/// The frame that everything stands on: the four layers, the stack of popups and the masked switch.
class ViewManager final : public QObject {
    Q_OBJECT

public:
    explicit ViewManager(Stage& stage);

    double screen_width() const { return m_stage.size().width(); }
    double screen_height() const { return m_stage.size().height(); }
    QPointF centre() const { return {screen_width() / 2, screen_height() / 2}; }
    /// The scale at which something designed for 1136 x 640 fits the screen.
    double ui_scale() const;

    /// Holds the four layers. Screens and play sessions listen to the pointer here.
    Clip& mainLayer() const { return m_stage.root(); }
    Clip& bgLayer() const { return m_bgLayer; }
    Clip& gameLayer() const { return m_gameLayer; }
    Clip& effLayer() const { return m_effLayer; }
    Clip& uiLayer() const { return m_uiLayer; }

    /// Makes a child of the interface layer the topmost popup, over a dimmer of its own.
    /// A popup that does not `dim` leaves what lies beneath in full light, and still takes every press.
    void addPopUp(IPopup& popup, bool dim = true);
    /// Removes the popup, wherever it stands in the stack. Harmless when repeated.
    void removePopUp(IPopup& popup);
    IPopup* topPopUp() const;

    /// Closes the mask, runs `build`, opens the mask again and runs `onOpened`. The pointer reaches nothing
    /// meanwhile. A call during a switch is dropped.
    void trans(Callback build, Callback onOpened = {});
    bool isSwitching() const { return m_phase != Phase::Idle; }
    /// The switch has built its target and is uncovering it.
    bool isUncovering() const { return m_phase == Phase::Uncovering; }

    /// Frees at once all that stands on the layers: for the end of the run, while the services still exist.
    void clear();

signals:
    void switchEnded();

private:
    enum class Phase { Idle, Covering, Uncovering };
    struct OpenPopup {
        QPointer<IPopup> popup;
        /// Over the whole window, with the shade that dims it, if it dims, as its one part.
        Clip* dimmer;
    };

    using Handler = void (IPopup::*)(const PointerEvent&);

    void capture(PointerEvent& event, Handler handler) const;
    void deliver(PointerEvent& event, Handler handler) const;

    Stage& m_stage;
    Clip& m_bgLayer = mainLayer().add<Clip>("_bgLayer");
    Clip& m_gameLayer = mainLayer().add<Clip>("_gameLayer");
    Clip& m_effLayer = mainLayer().add<Clip>("_effLayer");
    Clip& m_uiLayer = mainLayer().add<Clip>("_uiLayer");
    std::vector<OpenPopup> m_popupList;
    Phase m_phase = Phase::Idle;
    /// What hides all but a turning rectangle while a switch runs.
    QPointer<Canvas> m_mask;
};

} // namespace brix
