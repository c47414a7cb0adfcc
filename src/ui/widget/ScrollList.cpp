/*
 * Moves a content clip behind a masked window and draws a thumb for its place. The content's
 * position is the only record of the offset, so drags, wheel and slides all change that, and its
 * change signals redraw the thumb, build rows and emit `scrolled`. A drag lasts from beginDrag()
 * to endDrag() and is followed once a frame.
 */
#include "ui/widget/ScrollList.h"

#include "art/Paint.h"
#include "stage/Picture.h"
#include "ui/frame/IPopup.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double unitsPerNotch = 70;
constexpr double thumbWidth = 4;
constexpr double shortestThumb = 36;

} // namespace

ScrollList::ScrollList(Clip& parent, const ViewManager& view, const QRectF& window, const ScrollStyle& style)
    : Clip(parent)
    , m_view(view)
    , m_style(style)
    , m_thumb(add<Canvas>({}, QRectF({}, window.size()), [this](QPainter& painter) { drawThumb(painter); }))
{
    setPos(window.topLeft());
    setBox({{}, window.size()});
    maskParts();
    m_thumb.setDeaf();

    const auto moved = [this] {
        m_thumb.redraw();
        buildRowsInSight();
        emit scrolled();
    };
    connect(&m_content, &QGraphicsObject::xChanged, this, moved);
    connect(&m_content, &QGraphicsObject::yChanged, this, moved);
    connect(&stage(), &Stage::wheeled, this, &ScrollList::followWheel);
    onFrame([this] { followPointer(); });
}

void ScrollList::setLength(double length)
{
    m_length = length;
    m_thumb.redraw();
}

void ScrollList::setRows(int count, double pitch, std::function<Clip&(Clip&, int)> build)
{
    m_content.removeParts();
    m_buildRow = std::move(build);
    m_rowPitch = pitch;
    m_rowCount = count;
    m_rowsBuilt = 0;
    setLength(count * pitch);
    setOffset(0);
    // Needed because setOffset(0) changes nothing, and so signals nothing, if the content was
    // already at the start.
    buildRowsInSight();
}

void ScrollList::buildRowsInSight()
{
    // Rows are built in order and stay until the next setRows(). With a pitch of 80 and a window
    // of 300, the first four are built at offset 0, their middles at 40, 120, 200 and 280.
    for (; m_rowsBuilt < m_rowCount && m_rowsBuilt * m_rowPitch < offset() + windowLength(); ++m_rowsBuilt)
        m_buildRow(m_content, m_rowsBuilt).setPos(box().center().x(), (m_rowsBuilt + 0.5) * m_rowPitch);
}

double ScrollList::offset() const
{
    return -(isVertical() ? m_content.y() : m_content.x());
}

void ScrollList::setOffset(double offset)
{
    // A slide still running would move the content away again.
    m_content.stopTweens();
    m_content.setPos(isVertical() ? QPointF(0, -offset) : QPointF(-offset, 0));
}

double ScrollList::maxOffset() const
{
    return std::max(0.0, m_length - windowLength());
}

Tween& ScrollList::slideTo(double offset, double seconds)
{
    Tween& slide = m_content.tween(seconds);
    return isVertical() ? slide.y(-offset) : slide.x(-offset);
}

void ScrollList::beginDrag()
{
    // Gripped at offset 100 with the pointer at 50, the sum is 150; when the pointer moves to 30,
    // the offset becomes 120.
    if (!m_content.isTweening())
        m_grip = offset() + pointerAlongAxis();
}

void ScrollList::endDrag()
{
    m_grip.reset();
    const double inRange = std::clamp(offset(), 0.0, maxOffset());
    // Only a drag that ended beyond an end springs back.
    if (inRange != offset() && !m_content.isTweening())
        slideTo(inRange, m_style.springSeconds).ease(m_style.springEase);
}

double ScrollList::pointerAlongAxis() const
{
    const QPointF pointer = mapFromScene(stage().pointer());
    return isVertical() ? pointer.y() : pointer.x();
}

double ScrollList::windowLength() const
{
    return isVertical() ? box().height() : box().width();
}

void ScrollList::followPointer()
{
    if (m_grip && stage().isPointerDown())
        setOffset(*m_grip - pointerAlongAxis());
    else if (m_grip)
        endDrag(); // The release went to a popup that opened meanwhile.
}

void ScrollList::followWheel(double notches)
{
    const IPopup* popup = m_view.topPopUp();
    // The wheel signal comes from the stage, so each list must check for itself that no popup
    // other than its own lies on top.
    const bool covered = m_view.isSwitching() || (popup && !popup->isAncestorOf(this));
    if (!covered && !m_grip && hit(stage().pointer()))
        setOffset(std::clamp(offset() - notches * unitsPerNotch, 0.0, maxOffset()));
}

void ScrollList::drawThumb(QPainter& painter) const
{
    // Content that fits has no thumb, which also keeps the divisions below from a zero length or
    // range.
    if (maxOffset() <= 0)
        return;
    // The thumb's share of the window is the window's share of the content: 300 of 1200 gives 75
    // units, but never less than 36.
    const double length = std::max(shortestThumb, windowLength() * windowLength() / m_length);
    const double start = (windowLength() - length) * std::clamp(offset() / maxOffset(), 0.0, 1.0);
    const QRectF thumb = isVertical() ? QRectF(box().right() - thumbWidth, start, thumbWidth, length)
                                      : QRectF(start, box().bottom() - thumbWidth, length, thumbWidth);
    fillRounded(painter, thumb, thumbWidth / 2, faded(palette::quiet, 0.45));
}

} // namespace brix
