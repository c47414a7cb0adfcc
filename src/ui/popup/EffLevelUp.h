#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// Celebrates the player's new level for a few seconds, or until a tap.
class EffLevelUp final : public IPopup {
public:
    /// In the middle of the screen.
    explicit EffLevelUp(Services& services);
    /// At that point of the stage, `share` of its usual size: to fit between what must stay in sight.
    EffLevelUp(Services& services, QPointF centre, double share);

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override;

private:
    ViewManager& m_view;
};

} // namespace brix
