/*
 * Slides a strip of table themes up from the bottom of the screen and marks one as in use. A
 * release outside the strip closes it, one inside runs the tap at that spot. Owned themes are
 * selected at once, others lead to the shop; refresh re-reads ownership and selection when the
 * profile reports a change of table.
 */
#include "ui/popup/PopUpTblTheme.h"

#include "art/Icon.h"
#include "art/Label.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpShop.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

constexpr double height = 262;
constexpr int columns = 7;
constexpr double pictureWidth = 144;
constexpr double slideSeconds = 0.3;

/// The first place holds the title.
QPointF placeOf(int index)
{
    // Index 3 is the middle of the first row, (0, 60); index 7 starts the second row at (-471,
    // 180).
    const int row = index / columns;
    return {(index % columns - (columns - 1) / 2.0) * 157, 60 + row * 120.0};
}

void drawInUseMark(QPainter& painter)
{
    fillCircle(painter, {}, 14, palette::go);
    drawGlyph(painter, glyph::check, {}, 18, Qt::white);
}

} // namespace

PopUpTblTheme::PopUpTblTheme(Services& services, SimType game)
    : IPopup(services.view.uiLayer())
    , m_services(services)
    , m_family(familyOf(game))
{
    const double width = Stage::designSize.width();
    setBox({-width / 2, 0, width, height});
    // The panel reaches 30 below the box, so its lower edge stays off the screen once the popup
    // has slid in.
    add<Panel>({}, box().adjusted(0, 0, 0, 30), PanelLook::Framed, 24);
    add<Label>("title", Text{"Tables", "球桌"}, TextStyle{.size = 30, .bold = true, .color = palette::brass})
        ->setPos(placeOf(0));
    for (int id = 0; id <= ShopConfig::themeCount; ++id) {
        const QPointF place = placeOf(id + 1);
        const ThemeRow* theme = ShopConfig::getThemeDefine(m_family, id);
        m_pictures.push_back(
            &add<TablePicture>("tbl" + QString::number(id), game, id, pictureWidth).at(place.x(), place.y()));
        add<Label>({}, theme ? theme->name : Text{"Default", "默认"},
                   TextStyle{.size = 14, .color = palette::quiet, .width = pictureWidth})
            .at(place.x(), place.y() + 55);
        m_taps.on(
            *m_pictures.back(), [this, id] { pick(id); }, TapSound::None);
    }
    m_inUseMark = &add<Picture>("inusemark", centredBox(30, 30), drawInUseMark).part;
    refresh();
    connect(&services.profile.events, &DataEventManager::tableChanged, this, &PopUpTblTheme::refresh);

    ViewManager& view = services.view;
    setScale(view.screen_width() / width);
    setPos(view.centre().x(), view.screen_height());
    view.addPopUp(*this);
    tween(slideSeconds).y(view.screen_height() - height * scale());
}

void PopUpTblTheme::deleteMe()
{
    if (std::exchange(m_closing, true))
        return;
    // From here on a change of table no longer moves the mark while the strip slides out.
    m_services.profile.events.disconnect(this);
    tween(slideSeconds).y(m_services.view.screen_height()).then([this] {
        m_services.view.removePopUp(*this);
        emit complete();
    });
}

void PopUpTblTheme::onMouseUp(const PointerEvent& event)
{
    // Releases during the slide in or out are ignored.
    if (isTweening())
        return;
    if (hit(event.pos))
        m_taps.run(event.pos);
    else
        deleteMe();
}

bool PopUpTblTheme::isOwned(int themeId) const
{
    // Theme 0 is the default and counts as owned without being in the list.
    return themeId == 0 || std::ranges::count(m_services.profile.datas.allTables(m_family), themeId) > 0;
}

void PopUpTblTheme::refresh()
{
    // The pictures were added in the order of their ids from 0, so the counter is the theme id.
    for (int id = 0; Clip * picture : m_pictures)
        picture->setOpacity(isOwned(id++) ? 1 : 0.3);
    select(m_services.profile.datas.ct(m_family));
}

void PopUpTblTheme::select(int themeId)
{
    m_selected = themeId;
    // An id outside 0 to themeCount is still kept as the selection, but the mark goes to the
    // default picture.
    const bool known = themeId >= 0 && themeId <= ShopConfig::themeCount;
    const Clip& picture = *m_pictures[known ? themeId : 0];
    m_inUseMark->setPos(picture.pos() + picture.box().bottomRight() - QPointF(8, 8));
}

void PopUpTblTheme::pick(int themeId)
{
    // A theme can be selected without being owned, since refresh takes the profile's choice
    // unchecked; tapping that one does not open the shop.
    if (isOwned(themeId))
        select(themeId);
    else if (themeId != m_selected)
        m_services.open<PopUpShop>(m_family == TableFamily::Snooker ? ShopTab::Snooker : ShopTab::Pool);
}

} // namespace brix
