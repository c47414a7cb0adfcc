#pragma once

#include "ui/widget/Taps.h"

namespace brix {

/// The base of every screen: a clip designed at 1136 x 640 with its origin at the top left, fitted to
/// the screen, that hears every press and release which no popup or panel keeps.
class ViewState : public Clip {
public:
    /// Takes the screen away. An override removes what else the screen showed, and calls this.
    virtual void deleteMe();

protected:
    explicit ViewState(Services& services);

    Services& services() const { return m_services; }
    Taps& taps() { return m_taps; }

    virtual void onMouseDown(const PointerEvent&) {}
    /// Runs the action of the tapped part, however far the pointer has travelled.
    virtual void onMouseUp(const PointerEvent& event) { m_taps.run(event.pos); }

    /// Starts beyond the top or the bottom of the screen and slides into place.
    Tween& slideInFrom(Qt::Edge edge);
    /// Slides out at the bottom, takes the screen away and runs `next`.
    void slideOutBelow(Callback next);

    /// While set, nothing reaches the screen. It may set this early, to freeze its input while it leaves.
    bool deleted = false;

private:
    Services& m_services;
    Taps m_taps{m_services};
};

} // namespace brix
