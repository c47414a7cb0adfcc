/*
 * Lists the cues the player holds and leads on to the shop. The constructor lays out the title,
 * the count and the buttons, while the rows wait for onOpened(). Presses and releases go to the
 * list first, and only a tap reaches the buttons and rows. Both the close button and the way to
 * the shop submit the player's data.
 */
#include "ui/popup/PopUpMyCues.h"

#include "art/Gauges.h"
#include "profile/Profile.h"
#include "ui/panel/ItemMyCue.h"
#include "ui/popup/PopUpShop.h"
#include "ui/widget/ScrollList.h"

namespace brix {

PopUpMyCues::PopUpMyCues(Services& services)
    : Dialog(services, {.width = 890, .height = 604, .narrowShare = 0.75})
    , m_list(add<ScrollList>("cueHolder", services.view, QRectF(-420, -216, 840, 490)))
{
    GlobalDatas& datas = services.profile.datas;
    const Label& title = addTitle({"My cues", "我的球杆"});
    // Counts the held cues only, without the extra row for id 0 that onOpened() appends.
    add<Badge>("aCue")
        .at(title.x() + title.textWidth() + 26, title.y())
        .setText(heldCount(static_cast<int>(datas.cues().size())));
    addCloseButton([&datas] { datas.submitData(); });

    Button& shop = add<Button>("btnCue", Text{"More cues", "更多球杆"}, ButtonStyle{Tone::Brass, 180, 42})
                       .at(272, title.y());
    shop.setGlyph(glyph::shop);
    taps().on(shop, [this, &services] {
        close([&services] {
            services.profile.datas.submitData();
            services.open<PopUpShop>(ShopTab::Cue);
        });
    });
}

void PopUpMyCues::onOpened()
{
    GlobalDatas& datas = services().profile.datas;
    // A trial cue that is in use but not valid gives way to cue 0 before the rows are ordered.
    if (const auto trial = datas.trial(); trial && trial->id == datas.cc() && !datas.validCue(trial->id))
        datas.setCc(0);

    std::vector<int> cues = datas.cues();
    // Stable, so the other cues keep their order: 3, 5, 7 with 5 in use becomes 5, 3, 7, and then
    // 0 at the end.
    std::ranges::stable_partition(cues, [&](int id) { return id == datas.cc(); });
    cues.push_back(0);
    m_list.setRows(
        static_cast<int>(cues.size()), ItemMyCue::pitch, [this, cues](Clip& content, int row) -> Clip& {
            return content.add<ItemMyCue>("row" + QString::number(row), services(), taps(), cues[row]);
        });
}

void PopUpMyCues::onPress(const PointerEvent&)
{
    m_list.beginDrag();
}

void PopUpMyCues::onRelease(const PointerEvent& event)
{
    m_list.endDrag();
    if (event.isTap())
        taps().run(event.pos);
}

} // namespace brix
