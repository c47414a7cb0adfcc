#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// The busy indicator: a popup that swallows every tap until `deleteMe`.
class Loading : public IPopup {
public:
    explicit Loading(Services& services);

    void deleteMe();

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override {}

private:
    ViewManager& m_view;
};

/// At most one busy indicator, for an owner that shows and hides it as its work goes on. It goes with
/// its owner at the latest.
class BusyIndicator {
public:
    explicit BusyIndicator(Services& services);
    BusyIndicator(const BusyIndicator&) = delete;
    BusyIndicator& operator=(const BusyIndicator&) = delete;
    ~BusyIndicator() { hide(); }

    void show();
    void hide();

private:
    Services& m_services;
    QPointer<Loading> m_loading;
};

} // namespace brix
