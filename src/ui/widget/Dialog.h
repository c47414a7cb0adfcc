#pragma once

#include "ui/frame/IPopup.h"
#include "ui/widget/Taps.h"

#include <optional>

namespace brix {

class Label;
class RoundButton;

struct DialogStyle {
    /// On a screen 640 units high. The dialog's origin is its middle.
    double width = 560;
    double height = 320;
    /// False for a dialog that draws its own ground.
    bool panel = true;
    /// How much of its usual scale it takes on a screen of 4:3 or narrower.
    double narrowShare = 1;
    /// Replaces the usual scale, which is the screen's height over 640.
    std::optional<double> scale;
    Ease openEase = Ease::BackOut;
    double openDelay = 0;
    Ease closeEase = Ease::QuadOut;
    double closeDelay = 0;
};

/// A popup that grows open in the middle of the screen and shrinks shut. Once it is closing it takes no
/// more taps, so whatever a button pays or buys happens once.
class Dialog : public IPopup {
    Q_OBJECT

public:
    /// Runs `then` when the dialog has left the stack. Only the first call counts.
    void close(Callback then = {});
    bool isClosing() const { return m_closing; }

    void onMouseDown(const PointerEvent& event) final;
    void onMouseUp(const PointerEvent& event) final;

signals:
    /// It has left the stack.
    void closed();

protected:
    Dialog(Services& services, const DialogStyle& style);

    Services& services() const { return m_services; }
    Taps& taps() { return m_taps; }

    /// The brass title in the top left corner.
    Label& addTitle(const Text& title, double maxWidth = 0);
    /// "btnClose" in the top right corner, which closes the dialog and runs `then`.
    RoundButton& addCloseButton(Callback then = {});

    /// It has grown to its full size.
    virtual void onOpened() {}
    virtual void onPress(const PointerEvent&) {}
    /// Runs the action of the tapped part, however far the pointer has travelled.
    virtual void onRelease(const PointerEvent& event) { m_taps.run(event.pos); }

private:
    double openScale() const;
    Tween& grow();

    Services& m_services;
    DialogStyle m_style;
    Taps m_taps{m_services};
    bool m_closing = false;
};

} // namespace brix
