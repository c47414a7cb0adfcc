#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// The controls on one page, which any tap closes.
class PopUpHelp final : public IPopup {
public:
    explicit PopUpHelp(Services& services);

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override;

private:
    ViewManager& m_view;
};

} // namespace brix
