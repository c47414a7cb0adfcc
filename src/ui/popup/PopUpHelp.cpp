/*
 * Fills one framed page in the constructor, giving each entry of controlLessons() a row with its
 * picture, title and words, then hands itself to the view. Nothing on the page changes afterwards.
 * A release anywhere, close button included, removes it, because the handler reads no position.
 */
#include "ui/popup/PopUpHelp.h"

#include "art/Button.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/Lessons.h"

namespace brix {
namespace {

constexpr double pageWidth = 810;
constexpr double pageHeight = 600;
constexpr double margin = 20;
constexpr double smallestText = 13;

} // namespace

PopUpHelp::PopUpHelp(Services& services)
    : IPopup(services.view.uiLayer())
    , m_view(services.view)
{
    setPos(m_view.centre());
    // The page and a margin above and below it fill the screen height: 600 + 2 * 20 = 640, so a
    // height of 1280 gives scale 2.
    setScale(m_view.screen_height() / (pageHeight + 2 * margin));
    add<Panel>({}, centredBox(pageWidth, pageHeight), PanelLook::Framed, 24);
    add<Label>("title", Text{"How to play", "操作说明"},
               TextStyle{.size = 30, .bold = true, .color = palette::brass, .align = Align::Left})
        .at(-369, -259);
    add<RoundButton>("btnClose", glyph::close).at(363, -259);

    double y = -158;
    for (const Lesson& lesson : controlLessons()) {
        add<Panel>({}, QRectF(-377, y - 60, 754, 120), PanelLook::Row, 14);
        Clip& picture = add<Clip>({}).at(-268, y);
        // Pictures shrink to 108 to fit the 120-high row, so their text size is divided by the
        // same scale and still comes out at 13.
        const double scale = 108 / Lesson::pictureSize.height();
        picture.setScale(scale);
        lesson.addPicture(picture, smallestText / scale);
        add<Label>({}, lesson.title, TextStyle{.size = 21, .bold = true, .align = Align::Left})
            .at(-146, y - 31);
        add<Label>(
            {}, lesson.words,
            TextStyle{.size = 17, .color = palette::quiet, .align = Align::Left, .width = 500, .height = 50})
            .at(-146, y + 14);
        // A gap of 6 between rows. Centres run -158, -32, 94, 220, so a fifth row would leave the
        // panel, which ends at 300.
        y += 126;
    }
    m_view.addPopUp(*this);
}

void PopUpHelp::onMouseUp(const PointerEvent&)
{
    m_view.removePopUp(*this);
}

} // namespace brix
