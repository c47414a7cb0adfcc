/*
 * Shows the shop as a dialog with four tabs, one shared page area and one pager. Opening a tab
 * sets m_tab, gives the pager a count of items and then shows a page; the page area fills its
 * pages through buildPage, which reads m_tab to choose the goods. So m_tab must be set before a
 * page is shown. Taps are held back while the dialog or its pages move.
 */
#include "ui/popup/PopUpShop.h"

#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "stage/Stage.h"
#include "ui/panel/ShopItems.h"
#include "ui/widget/PageView.h"
#include "ui/widget/Pager.h"

namespace brix {
namespace {

constexpr double pressedScale = 0.9;
constexpr double pressSeconds = 0.3;

} // namespace

PopUpShop::PopUpShop(Services& services, ShopTab tab)
    : Dialog(services, {.width = 840, .height = 604, .narrowShare = 0.75})
    , m_tab(tab)
    , m_pages(add<PageView>({}, QRectF(-366, -222, 732, 486),
                            [this](Clip& page, int number) { buildPage(page, number); }))
    , m_pager(add<Pager>({}, taps(),
                         PagerStyle{.previousAt = {-389, 20},
                                    .nextAt = {389, 20},
                                    .counterAt = {0, 281},
                                    .previousName = "sliderL",
                                    .nextName = "sliderR"}))
{
    addTitle({"Shop", "商店"});
    addCloseButton([&datas = services.profile.datas] { datas.submitData(); });

    // In the order of ShopTab, since the index below is cast to that type.
    const std::pair<const char*, Text> captions[] = {{"tabCue", {"Cues", "球杆"}},
                                                     {"tabSnookerTable", {"Snooker tables", "斯诺克球桌"}},
                                                     {"tabPoolTable", {"Pool tables", "美式球桌"}},
                                                     {"tabItem", {"Items", "道具"}}};
    for (std::size_t index = 0; index < m_tabs.size(); ++index) {
        const auto& [name, caption] = captions[index];
        // The tabs stand 150 apart, at x = -190, -40, 110 and 260.
        m_tabs[index] = &add<Tab>(name, caption).at(-190 + 150.0 * static_cast<double>(index), -261);
        const auto open = [this, chosen = static_cast<ShopTab>(index)] {
            if (chosen == m_tab)
                return;
            this->services().sound.playButtonSound();
            openTab(chosen);
        };
        // The handler plays the sound itself, so a tap on the open tab stays silent.
        taps().on(*m_tabs[index], open, TapSound::None);
    }
    connect(&m_pager, &Pager::turned, &m_pages, &PageView::slideTo);
    openTab(tab);
}

void PopUpShop::onPress(const PointerEvent& event)
{
    // Null when no button is under the pointer. The QPointer also becomes null if the button is
    // destroyed before the release.
    m_pressedButton = dynamic_cast<Button*>(stage().controlAt(event.pos));
    if (m_pressedButton)
        m_pressedButton->face().tween(pressSeconds).scale(pressedScale);
}

void PopUpShop::onRelease(const PointerEvent& event)
{
    // The button regains its size even if the check below turns the release away.
    if (Button* button = std::exchange(m_pressedButton, nullptr))
        button->face().tween(pressSeconds).scale(1);
    if (event.isTap() && !isTweening() && !m_pages.isSliding())
        taps().run(event.pos);
}

void PopUpShop::openTab(ShopTab tab)
{
    m_tab = tab;
    for (std::size_t index = 0; index < m_tabs.size(); ++index)
        m_tabs[index]->setSelected(static_cast<ShopTab>(index) == tab);

    // The pager is hidden here but still gets a count through the else branch; buildPage ignores
    // the page number for this tab.
    m_pager.setVisible(tab != ShopTab::Item);
    if (tab == ShopTab::Cue)
        m_pager.setItems(ShopConfig::cueCount, ItemShopCue::perPage, m_cuePage);
    else
        m_pager.setItems(ShopConfig::themeCount, ItemShopTable::perPage);
    m_pages.showPage(m_pager.page());
}

void PopUpShop::buildPage(Clip& page, int number)
{
    switch (m_tab) {
    case ShopTab::Cue:
        // openTab hands this back to the pager: after cue page 2 and a visit to another tab, 2 is
        // the page asked for.
        m_cuePage = number;
        return ItemShopCue::getCuesShopPage(page, number, services(), taps());
    case ShopTab::Snooker:
        return ItemShopTable::getTablesShopPage(page, number, TableFamily::Snooker, services(), taps());
    case ShopTab::Pool:
        return ItemShopTable::getTablesShopPage(page, number, TableFamily::Pool, services(), taps());
    case ShopTab::Item: page.add<ShopAids>("itemHolder", services(), taps());
    }
}

} // namespace brix
