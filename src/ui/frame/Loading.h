#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// The busy indicator: a popup that swallows every tap until `deleteMe`.
class Loading : public IPopup {
public:
    /// `dim` as any popup does, or leave the room in full light, as at start-up.
    explicit Loading(Services& services, bool dim = true);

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
    explicit BusyIndicator(Services& services, bool dim = true);
    BusyIndicator(const BusyIndicator&) = delete;
    BusyIndicator& operator=(const BusyIndicator&) = delete;
    ~BusyIndicator() { hide(); }

    void show();
    void hide();

private:
    Services& m_services;
    bool m_dim;
    QPointer<Loading> m_loading;
};

} // namespace brix
