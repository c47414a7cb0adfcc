#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// Celebrates an upgraded cue until the player taps, and then runs `onDismissed`.
class EffCueUpgrade final : public IPopup {
public:
    EffCueUpgrade(Services& services, int cueId, Callback onDismissed);

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override;

private:
    ViewManager& m_view;
    Callback m_onDismissed;
};

} // namespace brix
