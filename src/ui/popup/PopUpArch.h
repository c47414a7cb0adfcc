#pragma once

#include "ui/widget/Dialog.h"

namespace brix {

class PageView;
class Pager;

/// The achievements, five to a page.
class PopUpArch final : public Dialog {
public:
    explicit PopUpArch(Services& services);

private:
    void onRelease(const PointerEvent& event) override;
    void buildPage(Clip& page, int number);

    PageView& m_pages;
    Pager& m_pager;
};

} // namespace brix
