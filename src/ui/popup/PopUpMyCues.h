#pragma once

#include "ui/widget/Dialog.h"

namespace brix {

class ScrollList;

/// The player's cues, the one in use first and the default one last.
class PopUpMyCues final : public Dialog {
public:
    explicit PopUpMyCues(Services& services);

private:
    void onOpened() override;
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;

    ScrollList& m_list;
};

} // namespace brix
