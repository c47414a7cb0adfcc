#pragma once

#include "ui/Services.h"
#include "ui/frame/IPopup.h"

namespace brix {

/// The first-run tutorial: a welcome that leads to the first task, and then, over that task's table,
/// pages that the player taps through.
class PopUpIntro final : public IPopup {
public:
    /// With `start` it is the welcome. Otherwise it is the pages, and `onEnd` runs after the last.
    PopUpIntro(Services& services, bool start, Callback onEnd = {});

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent&) override;

private:
    void showWelcome();
    void showLesson();

    Services& m_services;
    Callback m_onEnd;
    bool m_isWelcome;
    std::size_t m_lesson = 0;
    Clip* m_page = nullptr;
};

} // namespace brix
