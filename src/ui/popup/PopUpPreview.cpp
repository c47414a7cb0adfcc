/*
 * Shows one cue or one table theme and lets it grow from the centre to the size of the screen.
 * Each constructor sets a box and fills it, then calls grow(), which needs that box to work out
 * the final scale. A release anywhere removes it.
 */
#include "ui/popup/PopUpPreview.h"

#include "art/Cues.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"
#include "ui/widget/TablePicture.h"
#include "ui/widget/Wares.h"

namespace brix {

PopUpPreview::PopUpPreview(Services& services, const CueRow& cue)
    : IPopup(services.view.uiLayer())
    , m_view(services.view)
{
    setBox(centredBox(1136, 260));
    add<Panel>({}, centredBox(1100, 230), PanelLook::Framed, 24);
    add<Label>("n", cue.name, TextStyle{.size = 32, .bold = true, .color = palette::brass}).at(0, -60);
    add<CuePicture>("cue", cue.id, 1030).at(0, 30);
    grow();
}

PopUpPreview::PopUpPreview(Services& services, TableFamily family, int themeId)
    : IPopup(services.view.uiLayer())
    , m_view(services.view)
{
    // Within a frame, as a cue is, with room around it to show that a tap closes it.
    setBox(centredBox(1136, 640));
    add<Panel>({}, centredBox(980, 600), PanelLook::Framed, 24);
    const ThemeRow* theme = ShopConfig::getThemeDefine(family, themeId);
    // An id without a theme row is shown under the default name.
    add<Label>("n", theme ? theme->name : Text{"Default", "默认"},
               TextStyle{.size = 32, .bold = true, .color = palette::brass})
        .at(0, -250);
    add<TablePicture>("table", gameOf(family), themeId, 860).at(0, 28);
    grow();
}

void PopUpPreview::grow()
{
    setPos(m_view.centre());
    setScale(0.01);
    m_view.addPopUp(*this);
    // The tighter side decides: on a screen of 1600 by 800 the theme's box of 1136 by 640 gives
    // 1.41 and 1.25, so it grows to 1.25 and nothing is cut off.
    tween(0.3).scale(
        std::min(m_view.screen_width() / box().width(), m_view.screen_height() / box().height()));
}

void PopUpPreview::onMouseUp(const PointerEvent&)
{
    m_view.removePopUp(*this);
}

} // namespace brix
