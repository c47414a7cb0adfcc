#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// Celebrates the player's new level for a few seconds, or until a tap.
class EffLevelUp final : public IPopup {
public:
    explicit EffLevelUp(Services& services);

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override;

private:
    ViewManager& m_view;
};

} // namespace brix
