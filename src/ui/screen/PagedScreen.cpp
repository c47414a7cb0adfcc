/*
 * Lays a list out as pages of cards and keeps the pager, the page view and the optional dots in
 * step. A derived screen supplies addCard() and calls showList() when its data is there; the page
 * view then has buildPage() fill the pages it needs. When the pager turns, the page view slides,
 * and its `slid` signal brings the pager and the lit dot up to date.
 */
#include "ui/screen/PagedScreen.h"

#include "art/Paint.h"
#include "sound/SoundManager.h"
#include "stage/Stage.h"
#include "ui/Navigator.h"
#include "ui/panel/PanelNotify.h"
#include "ui/widget/PageView.h"
#include "ui/widget/Pager.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr double width = Stage::designSize.width();
constexpr int dotCount = 5;

Clip& addDot(Clip& parent, const QString& name, double radius, const QColor& color)
{
    return parent.add<Picture>(name, centredBox(2 * radius, 2 * radius), [radius, color](QPainter& painter) {
        fillCircle(painter, {}, radius, color);
    });
}

} // namespace

PagedScreen::PagedScreen(Services& services, const Text& title, int columns, int rows, QSizeF pitch)
    : ViewState(services)
    , m_columns(columns)
    , m_perPage(columns * rows)
    , m_pitch(pitch)
    , m_pages(add<PageView>(
          "c", QRectF(0, 70, width, 540), [this](Clip& page, int number) { buildPage(page, number); }, 0.01))
    , m_pager(add<Pager>({}, taps(),
                         PagerStyle{.previousAt = {30, 340},
                                    .nextAt = {width - 30, 340},
                                    .counterAt = {width / 2, 620},
                                    .previousName = "sliderL",
                                    .nextName = "sliderR"}))
    , m_note(addEmptyNote(*this, {}, {width / 2, 330}))
{
    // These hug the top of the screen, whatever its shape.
    const double headerY = mapFromScene(0, 0).y() + 40;
    add<Label>("title", title, TextStyle{.size = 34, .bold = true, .color = palette::brass, .shadow = true})
        .at(width / 2, headerY);
    taps().on(add<RoundButton>("btnClose", glyph::close).at(width - 42, headerY), [this] { close(); });

    m_pager.setVisible(false);
    connect(&m_pager, &Pager::turned, this, [this](int page, int step) {
        // Hidden for the length of the slide; showPlace() brings the pager back when the slide
        // ends.
        m_pager.setVisible(false);
        playPageSound();
        m_pages.slideTo(page, step);
    });
    connect(&m_pages, &PageView::slid, this, &PagedScreen::showPlace);
}

void PagedScreen::addPageDots()
{
    m_pager.hideCounter();
    Clip& ind = add<Clip>("ind").at(width / 2, mapFromScene(0, stage().size().height()).y() - 20);
    for (int index = 0; index < dotCount; ++index) {
        Clip& dot = addDot(ind, "i" + QString::number(index + 1), 4, faded(palette::quiet, 0.45));
        // Centres the row on its parent: the five dots stand at -48, -24, 0, 24 and 48.
        dot.setX((index - (dotCount - 1) / 2.0) * 24);
        // The lit face is a child of the dim dot, so it shares its place, and with a radius of 6
        // it covers the dim one of 4.
        m_dots.push_back(&addDot(dot, "lit", 6, palette::brass));
    }
    showPlace();
}

void PagedScreen::showPlace()
{
    m_pager.setVisible(m_count > 0);
    for (int index = 0; Clip * dot : m_dots)
        dot->setVisible(index++ == page() % dotCount && m_count > 0);
}

void PagedScreen::close()
{
    deleteMe();
    services().navigator.showMainMenu();
}

void PagedScreen::playPageSound()
{
    services().sound.playPhewSound();
}

void PagedScreen::showList(int count, const Text& emptyNote, int page)
{
    // The order matters: buildPage() reads m_count, and the page to show is read back from the
    // pager after it has been given the items.
    m_count = count;
    m_note.setText(count == 0 ? emptyNote : Text());
    m_pager.setItems(count, m_perPage, page);
    showPlace();
    m_pages.showPage(m_pager.page());
    m_loading.hide();
}

int PagedScreen::page() const
{
    return m_pager.page();
}

void PagedScreen::sayFetchFailed()
{
    services().notify.show({"Network", "网络"}, {"The list could not be fetched.", "无法获取列表。"});
}

void PagedScreen::onMouseUp(const PointerEvent& event)
{
    // A release during a slide is ignored. Otherwise the pager may take it as a swipe, and only
    // what it leaves is tried as a tap, so a swipe across a card doesn't press it.
    if (!m_pages.isSliding() && !m_pager.swipe(event) && event.isTap())
        taps().run(event.pos);
}

void PagedScreen::buildPage(Clip& page, int number)
{
    const int rows = m_perPage / m_columns;
    // The last page may be partly filled: with 7 entries at 6 to a page, page 1 holds just entry
    // 6.
    for (int place = 0; place < m_perPage && number * m_perPage + place < m_count; ++place) {
        const QPoint cell = cellOf(place);
        Clip& card = addCard(page, number * m_perPage + place);
        card.setObjectName("card" + QString::number(place + 1));
        // Centres the grid on the page. Three columns and two rows with a pitch of 343 by 262 give
        // x of -343, 0 and 343, and y of -131 and 131.
        card.setPos((cell.x() - (m_columns - 1) / 2.0) * m_pitch.width(),
                    (cell.y() - (rows - 1) / 2.0) * m_pitch.height());
    }
}

} // namespace brix
