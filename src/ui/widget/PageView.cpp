/*
 * Shows one page at a time in a masked window, each built afresh by the owner's builder; two exist
 * only during a slide.
 */
#include "ui/widget/PageView.h"

namespace brix {
namespace {

constexpr double slideSeconds = 0.3;

} // namespace

PageView::PageView(Clip& parent, const QRectF& window, Builder build, double slideDelay)
    : Clip(parent)
    , m_build(std::move(build))
    , m_slideDelay(slideDelay)
{
    setPos(window.center());
    setBox(centredBox(window.width(), window.height()));
    maskParts();
}

void PageView::showPage(int number)
{
    removeParts();
    addPage(number);
}

// Needs a page from an earlier showPage(). With step 1 and a window 300 wide, the old page leaves
// towards -300 while the new one comes from 300.
void PageView::slideTo(int number, int step)
{
    Clip& old = *m_page;
    const double distance = step * box().width();
    old.tween(slideSeconds).delay(m_slideDelay).x(-distance).then([&old] { old.remove(); });
    Clip& page = addPage(number);
    page.setX(distance);
    page.tween(slideSeconds).delay(m_slideDelay).x(0).then([this] { emit slid(); });
}

Clip& PageView::addPage(int number)
{
    m_page = &add<Clip>({}).part;
    m_build(*m_page, number);
    return *m_page;
}

} // namespace brix
