/*
 * Lists the entries of ACH_IDLIST in a dialog whose pager and page view work as a pair. A turn of
 * the pager emits turned, which slides the view to the new page, and the view's slid brings the
 * pager back. The view calls buildPage with a page number to get the rows of that page.
 */
#include "ui/popup/PopUpArch.h"

#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/panel/ItemArchivement.h"
#include "ui/widget/PageView.h"
#include "ui/widget/Pager.h"

namespace brix {
namespace {

constexpr int perPage = 5;
constexpr int achievementCount = static_cast<int>(ACH_IDLIST.size());

} // namespace

PopUpArch::PopUpArch(Services& services)
    : Dialog(services, {.width = 840, .height = 604, .narrowShare = 0.75})
    , m_pages(add<PageView>(
          "container", QRectF(-366, -222, 732, 486),
          [this](Clip& page, int number) { buildPage(page, number); }, 0.01))
    , m_pager(add<Pager>({}, taps(),
                         PagerStyle{.previousAt = {-389, 20},
                                    .nextAt = {389, 20},
                                    .counterAt = {0, 281},
                                    .swipeDistance = 40,
                                    .previousName = "sliderL",
                                    .nextName = "sliderR"}))
{
    addTitle({"Achievements", "成就"});
    addCloseButton([&datas = services.profile.datas] { datas.submitData(); });
    m_pager.setItems(achievementCount, perPage);
    m_pages.showPage(0);

    connect(&m_pager, &Pager::turned, this, [this](int page, int step) {
        m_pager.setVisible(false);
        // this-> is needed, since the constructor's parameter hides the method of the same name.
        this->services().sound.playPhewSound();
        m_pages.slideTo(page, step);
    });
    connect(&m_pages, &PageView::slid, this, [this] { m_pager.setVisible(true); });
}

void PopUpArch::onRelease(const PointerEvent& event)
{
    // The order of the tests matters: swipe is asked only while nothing moves, and a release that
    // it takes as a swipe does not run a tap as well.
    if (!isTweening() && !m_pages.isSliding() && !m_pager.swipe(event) && event.isTap())
        taps().run(event.pos);
}

void PopUpArch::buildPage(Clip& page, int number)
{
    // The second test cuts the last page short: 12 achievements would give page 2 the indexes 10
    // and 11, so two rows.
    for (int row = 0; row < perPage && number * perPage + row < achievementCount; ++row) {
        page.add<ItemArchivement>("a" + QString::number(row + 1), services(), taps(),
                                  ACH_IDLIST[number * perPage + row])
            .at(0, (row - 2) * 95);
    }
}

} // namespace brix
