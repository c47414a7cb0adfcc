#pragma once

#include "ui/widget/SlidingPanel.h"

namespace brix {

/// The back button in the top left corner. Its owner says what it means.
class PanelExit final : public SlidingPanel {
public:
    PanelExit(Services& services, Callback onTap);
};

} // namespace brix
