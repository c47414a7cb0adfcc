#pragma once

#include "ui/widget/SlidingPanel.h"

namespace brix {

/// The main menu's bottom bar: the way to the rest of the club.
class PanelBottom final : public SlidingPanel {
    Q_OBJECT

public:
    explicit PanelBottom(Services& services);

signals:
    void matches();
    void hof();

private:
    void addButtons();
};

} // namespace brix
