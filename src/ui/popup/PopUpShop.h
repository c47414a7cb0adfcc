#pragma once

#include "ui/widget/Dialog.h"

#include <array>

namespace brix {

class Button;
class PageView;
class Pager;
class Tab;

enum class ShopTab { Cue, Snooker, Pool, Item };

/// Cues, table themes and aids for sale.
class PopUpShop final : public Dialog {
public:
    PopUpShop(Services& services, ShopTab tab);

private:
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void openTab(ShopTab tab);
    void buildPage(Clip& page, int number);

    ShopTab m_tab;
    /// The cues stay on their page while the player visits the other tabs.
    int m_cuePage = 0;
    std::array<Tab*, 4> m_tabs{};
    PageView& m_pages;
    Pager& m_pager;
    QPointer<Button> m_pressedButton;
};

} // namespace brix
