#pragma once

#include "catalog/ShopConfig.h"
#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// A cue or a table theme, as large as the screen allows. Any tap closes it.
class PopUpPreview final : public IPopup {
public:
    PopUpPreview(Services& services, const CueRow& cue);
    PopUpPreview(Services& services, TableFamily family, int themeId);

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override;

private:
    void grow();

    ViewManager& m_view;
};

} // namespace brix
