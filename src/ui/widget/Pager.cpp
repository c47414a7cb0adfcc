/*
 * Keeps the current page within the page count, and arrows and counter in step with both. Arrows
 * and swipes meet in turn(), the only place that emits `turned`.
 */
#include "ui/widget/Pager.h"

namespace brix {

Pager::Pager(Clip& parent, Taps& taps, const PagerStyle& style)
    : Clip(parent)
    , m_swipeDistance(style.swipeDistance)
    , m_previous(add<RoundButton>(style.previousName, glyph::left, 42))
    , m_next(add<RoundButton>(style.nextName, glyph::right, 42))
{
    m_previous.setPos(style.previousAt);
    m_next.setPos(style.nextAt);
    m_counter.setPos(style.counterAt);
    taps.on(
        m_previous, [this] { turn(-1); }, style.arrowSound);
    taps.on(
        m_next, [this] { turn(1); }, style.arrowSound);
    showPage();
}

void Pager::setItems(int count, int perPage, int page)
{
    // Rounds up, so 13 items at 6 a page make 3 pages. An empty list still has one page; `perPage`
    // must not be 0.
    m_pageCount = std::max(1, (count + perPage - 1) / perPage);
    m_page = std::clamp(page, 0, m_pageCount - 1);
    showPage();
}

bool Pager::swipe(const PointerEvent& release)
{
    const double sideways = release.pos.x() - release.pressPos.x();
    if (std::abs(sideways) <= m_swipeDistance)
        return false;
    // Moving left brings the next page. At either end turn() does nothing, yet the swipe counts as
    // handled.
    turn(sideways < 0 ? 1 : -1);
    return true;
}

void Pager::turn(int step)
{
    if (m_page + step < 0 || m_page + step >= m_pageCount)
        return;
    m_page += step;
    showPage();
    emit turned(m_page, step);
}

void Pager::showPage()
{
    m_previous.setVisible(m_page > 0);
    m_next.setVisible(m_page + 1 < m_pageCount);
    m_counter.setText(QString("%1 / %2").arg(m_page + 1).arg(m_pageCount));
}

} // namespace brix
