#include "ui/frame/ViewManager.h"

#include "art/Palette.h"
#include "stage/Picture.h"
#include "ui/frame/IPopup.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

namespace brix {
namespace {

constexpr double fadeSeconds = 0.3;
/// A dimmer fades out from the frame after the one that closes its popup: that frame has the popup to take
/// away, and fading would repaint the whole window besides.
constexpr double fadeDelay = 1.0 / Clock::frameRate;
constexpr double maskSeconds = 0.5;

/// The part of the convex `polygon` within `rect`.
QPolygonF clippedTo(const QPolygonF& polygon, const QRectF& rect)
{
    QPolygonF clipped = polygon;
    // Each side of the rectangle in turn cuts away what lies beyond it.
    for (int side = 0; side < 4 && !clipped.isEmpty(); ++side) {
        const auto depth = [&rect, side](QPointF point) {
            switch (side) {
            case 0: return point.x() - rect.left();
            case 1: return rect.right() - point.x();
            case 2: return point.y() - rect.top();
            default: return rect.bottom() - point.y();
            }
        };
        QPolygonF kept;
        for (qsizetype index = 0; index < clipped.size(); ++index) {
            const QPointF from = clipped[index];
            const QPointF to = clipped[(index + 1) % clipped.size()];
            const double fromDepth = depth(from);
            const double toDepth = depth(to);
            if (fromDepth >= 0)
                kept << from;
            if ((fromDepth >= 0) != (toDepth >= 0))
                kept << from + (to - from) * (fromDepth / (fromDepth - toDepth));
        }
        clipped = std::move(kept);
    }
    return clipped;
}

/// Where a convex polygon lies in a band of rows: from the leftmost of its left edge to the most inward of
/// it, and likewise on the right. Between the two it covers every row; outside them it covers none.
struct BandSpan {
    double outerLeft;
    double innerLeft;
    double innerRight;
    double outerRight;
};

std::optional<BandSpan> spanWithin(const QPolygonF& polygon, double top, double bottom)
{
    const QPolygonF clipped = clippedTo(polygon, QRectF(QPointF(-1e6, top), QPointF(1e6, bottom)));
    if (clipped.isEmpty())
        return std::nullopt;
    const auto [leftmost, rightmost] =
        std::ranges::minmax(clipped | std::views::transform([](QPointF point) { return point.x(); }));
    // Until both end rows are found to cross it, it is taken to cover no part of the band throughout.
    BandSpan span{leftmost, rightmost, leftmost, rightmost};
    // Its edges lie furthest in at the band's first row or its last, as the polygon is convex; one that ends
    // within the band covers none of it throughout.
    std::optional<std::pair<double, double>> rows[2];
    for (int end = 0; end < 2; ++end) {
        const double y = end == 0 ? top : bottom;
        for (qsizetype index = 0; index < polygon.size(); ++index) {
            const QPointF from = polygon[index];
            const QPointF to = polygon[(index + 1) % polygon.size()];
            if ((from.y() - y) * (to.y() - y) > 0 || from.y() == to.y())
                continue;
            const double x = from.x() + (y - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
            rows[end] = rows[end] ? std::pair(std::min(rows[end]->first, x), std::max(rows[end]->second, x))
                                  : std::pair(x, x);
        }
    }
    if (rows[0] && rows[1]) {
        span.innerLeft = std::max(rows[0]->first, rows[1]->first);
        span.innerRight = std::min(rows[0]->second, rows[1]->second);
    }
    return span;
}

/// Where the window can change as what is shown turns from the convex `before` to `after`, within `box`:
/// wherever an edge of either lies, and between the two, as a rectangle or two for each band of rows. The
/// turned edges' own many rectangles would make Qt's paint slower than the pixels they spare.
std::vector<QRectF> changedBetween(const QPolygonF& before, const QPolygonF& after, const QRectF& box)
{
    constexpr double bandHeight = 24;
    // Two spans of a band closer than this are repainted as one, gap and all.
    constexpr double widestGap = 48;
    // The pixels that an edge's smoothing touches.
    constexpr double slack = 2;
    std::vector<QRectF> rects;
    const auto add = [&](double left, double right, double top, double bottom) {
        const QRectF rect =
            QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-slack, -slack, slack, slack) & box;
        if (!rect.isEmpty())
            rects.push_back(rect);
    };
    for (double top = box.top(); top < box.bottom(); top += bandHeight) {
        const double bottom = std::min(top + bandHeight, box.bottom());
        const auto was = spanWithin(before, top, bottom);
        const auto is = spanWithin(after, top, bottom);
        if (!was || !is) {
            if (const auto& either = was ? was : is)
                add(either->outerLeft, either->outerRight, top, bottom);
            continue;
        }
        const double leftEnd = std::max(was->innerLeft, is->innerLeft);
        const double rightStart = std::min(was->innerRight, is->innerRight);
        const double left = std::min(was->outerLeft, is->outerLeft);
        const double right = std::max(was->outerRight, is->outerRight);
        if (rightStart - leftEnd <= widestGap) {
            add(left, right, top, bottom);
            continue;
        }
        add(left, leftEnd, top, bottom);
        add(rightStart, right, top, bottom);
    }
    return rects;
}

/// Hides all but a turning rectangle. Painting the bare stage around it costs far less than clipping
/// everything beneath to it, and only where the rectangle's edges swept is painted again.
class TransitionMask final : public Canvas {
public:
    TransitionMask(Clip& parent, QSizeF screen)
        : Canvas(parent, QRectF({}, screen), [this](QPainter& painter) { cover(painter); })
    {
        setZValue(1); // Above a notice too, whenever that comes.
        // It lets the pointer through. Said to paint nothing while open, it would have all of itself
        // repainted each time that changed.
        setDeaf();
    }

    /// 0 shows everything, 1 nothing.
    void setClosed(double share)
    {
        const QPolygonF before = shown();
        m_closed = share;
        // Shut, it hides everything: what is taken away and built behind it need not be painted.
        stage().flats().setShut(*this, share >= 1);
        redraw(changedBetween(before, shown(), box()));
    }

private:
    /// The turned rectangle that the mask leaves uncovered.
    QPolygonF shown() const
    {
        QTransform turn = QTransform::fromTranslate(box().center().x(), box().center().y());
        turn.rotate(180 * m_closed).scale(1 - m_closed, 1 - m_closed);
        return turn.map(QPolygonF(centredBox(box().width(), box().height())));
    }

    void cover(QPainter& painter) const
    {
        if (m_closed <= 0)
            return; // Open, it hides nothing.
        // Qt fills a large path slowly within a clip of many rectangles: each rectangle repainted is
        // covered on its own, with only what of the shown rectangle lies in it.
        const QRegion* repainted = stage().repainted();
        const QTransform toSurface = painter.worldTransform();
        const double pixelRatio = painter.device()->devicePixelRatio();
        if (!repainted || toSurface.isRotating() || pixelRatio != std::round(pixelRatio)) {
            QPainterPath outside;
            outside.addRect(box());
            outside.addPolygon(shown());
            painter.fillPath(outside, Stage::bareColor);
            return;
        }
        const QPolygonF shownThere = toSurface.map(shown());
        painter.save();
        painter.resetTransform();
        // The main layer masks nothing, so the clip replaced is the mask's own.
        for (const QRect& rect : *repainted) {
            const QRectF around = QRectF(rect).adjusted(-1, -1, 1, 1);
            QPainterPath outside;
            outside.addRect(around);
            outside.addPolygon(clippedTo(shownThere, around));
            painter.setClipRect(rect);
            painter.fillPath(outside, Stage::bareColor);
        }
        painter.restore();
    }

    double m_closed = 0;
};

} // namespace

ViewManager::ViewManager(Stage& stage)
    : m_stage(stage)
{
    m_effLayer.setDeaf();
    connect(&m_uiLayer, &Clip::pressed, this,
            [this](PointerEvent& event) { deliver(event, &IPopup::onMouseDown); });
    connect(&m_uiLayer, &Clip::released, this,
            [this](PointerEvent& event) { deliver(event, &IPopup::onMouseUp); });
    connect(&stage, &Stage::pressCaptured, this,
            [this](PointerEvent& event) { capture(event, &IPopup::onMouseDown); });
    connect(&stage, &Stage::releaseCaptured, this,
            [this](PointerEvent& event) { capture(event, &IPopup::onMouseUp); });
}

double ViewManager::ui_scale() const
{
    return std::min(screen_width() / Stage::designSize.width(), screen_height() / Stage::designSize.height());
}

void ViewManager::addPopUp(IPopup& popup, bool dim)
{
    const QRectF screen({}, m_stage.size());
    // Seen by the pointer as the one that dims is, so that nothing beneath answers to it.
    Clip& dimmer = m_uiLayer.add<Clip>("dimmer");
    dimmer.setBox(screen);
    // A popup takes every press, so it has to stay in sight above a screen that opens later.
    dimmer.setZValue(1);
    popup.setZValue(1);
    popup.raise();
    m_popupList.push_back({&popup, &dimmer});
    // A popup that is simply removed must not leave its dimmer behind.
    connect(&popup, &QObject::destroyed, &dimmer, [this, &dimmer] {
        if (std::erase_if(m_popupList, [&](const OpenPopup& open) { return open.dimmer == &dimmer; }))
            dimmer.remove();
    });
    // One that does not dim shows nothing: fading in, it would repaint the whole window in every frame. The
    // shade of one that dims is added as it begins to fade, a frame or two later: added at once, it would
    // have the whole window repainted in the frame that builds the popup.
    if (!dim)
        return;
    const auto addShade = [this, &dimmer, screen] {
        if (dimmer.isRemoved())
            return;
        Canvas& shade = dimmer.add<Canvas>("shade", screen, [screen](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(screen, rgb(0x000000, 0.4));
        });
        shade.setOpacity(0);
        shade.tween(fadeSeconds).opacity(1);
        m_stage.flats().addVeil(shade);
    };
    // One that the stage keeps from sight while its pictures are made is shaded once it comes into sight:
    // fading meanwhile, the shade would have the whole window repainted in the frames that make them.
    m_stage.clock().after(1.5 * Clock::frameMs, &dimmer, [this, &popup, &dimmer, addShade] {
        if (dimmer.isRemoved() || popup.isVisible())
            return addShade();
        auto shown = std::make_shared<QMetaObject::Connection>();
        *shown = connect(&popup, &QGraphicsObject::visibleChanged, &dimmer,
                         [this, &popup, &dimmer, addShade, shown] {
                             if (!popup.isVisible())
                                 return;
                             disconnect(*shown);
                             m_stage.clock().after(1.5 * Clock::frameMs, &dimmer, addShade);
                         });
    });
}

void ViewManager::removePopUp(IPopup& popup)
{
    popup.remove();
    const auto open =
        std::ranges::find_if(m_popupList, [&](const OpenPopup& entry) { return entry.popup == &popup; });
    if (open == m_popupList.end())
        return;
    Clip* dimmer = open->dimmer;
    m_popupList.erase(open);
    const std::vector<Clip*> shade = dimmer->parts();
    if (shade.empty())
        return dimmer->remove();
    shade.front()->tween(fadeSeconds).delay(fadeDelay).opacity(0).then([dimmer] { dimmer->remove(); });
}

IPopup* ViewManager::topPopUp() const
{
    return m_popupList.empty() ? nullptr : m_popupList.back().popup.get();
}

void ViewManager::trans(Callback build, Callback onOpened)
{
    if (isSwitching())
        return;
    m_phase = Phase::Covering;
    // Kept for the run: open, it shows nothing, and taking it away would have the window repainted whole.
    if (!m_mask) {
        TransitionMask& made = mainLayer().add<TransitionMask>("mask", m_stage.size());
        m_mask = &made;
    }
    auto& mask = static_cast<TransitionMask&>(*m_mask);
    if (mask.box().size() != m_stage.size())
        mask.setBox(QRectF({}, m_stage.size()));

    const auto finish = [this, onOpened = std::move(onOpened)] {
        runIfSet(onOpened);
        m_phase = Phase::Idle;
        emit switchEnded();
    };
    const auto uncover = [this, &mask, finish, build = std::move(build)] {
        m_phase = Phase::Uncovering;
        build();
        // What the new screen shows is rasterised behind the closed mask, a little in each frame.
        const qint64 builtMs = m_stage.clock().runTime();
        m_stage.prepare({&m_bgLayer, &m_gameLayer, &m_effLayer, &m_uiLayer}, mask,
                        [this, &mask, finish, builtMs] {
                            const double preparedSeconds =
                                static_cast<double>(m_stage.clock().runTime() - builtMs) / 1000;
                            mask.tween(maskSeconds)
                                .delay(std::max(0.0, 0.1 - preparedSeconds))
                                .each([&mask](double share) { mask.setClosed(1 - share); })
                                .then(finish);
                        });
    };
    mask.tween(maskSeconds).each([&mask](double share) { mask.setClosed(share); }).then(uncover);
}

void ViewManager::clear()
{
    for (const Clip* layer : {&m_gameLayer, &m_effLayer, &m_uiLayer}) {
        while (!layer->childItems().isEmpty())
            delete layer->childItems().back();
    }
}

void ViewManager::capture(PointerEvent& event, Handler handler) const
{
    // The topmost popup's own parts, such as a player's picture, hear the event before the popup does.
    const IPopup* popup = topPopUp();
    if (isSwitching())
        event.stopped = true;
    else if (popup && !popup->isAncestorOf(&m_stage.clipAt(event.pos)))
        deliver(event, handler);
}

void ViewManager::deliver(PointerEvent& event, Handler handler) const
{
    if (IPopup* popup = topPopUp()) {
        event.stopped = true;
        (popup->*handler)(event);
    }
}

} // namespace brix
