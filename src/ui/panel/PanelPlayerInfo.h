#pragma once

#include "ui/widget/SlidingPanel.h"

namespace brix {

/// Who is playing, in the top left corner of the main menu.
class PanelPlayerInfo final : public SlidingPanel {
public:
    explicit PanelPlayerInfo(Services& services);

private:
    void addPrivilegeCountdown();
    void addMessageButton();
};

} // namespace brix
