#include "stage/Flats.h"

#include "stage/Picture.h"
#include "stage/Stage.h"

#include <QGraphicsProxyWidget>
#include <QPaintEngine>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace brix {
namespace {

/// A raster of more than this many windows' worth of pixels is not worth making.
constexpr double mostWindows = 2;
/// The most of a raster's memory that is taken in a frame, ahead of its first paint. Each page of it is
/// touched as it is taken, which on a slow machine costs some microseconds a page: two megabytes took a
/// frame two milliseconds.
constexpr qsizetype takenInFrameBytes = 512 << 10;
/// Made ahead, a raster is made in bands of about this many pixels: a fraction of a millisecond each.
constexpr qint64 bandPixels = 160'000;

/// Whether the item is drawn alike from one paint to the next for as long as its place and its raster stay,
/// and it says of any other change: a clip that draws nothing, a picture, a canvas and its repaint patches, a
/// text input or one that tells of its changes.
bool drawsPredictably(const QGraphicsItem& item)
{
    const auto* clip = dynamic_cast<const Clip*>(item.toGraphicsObject());
    return (item.flags() & QGraphicsItem::ItemHasNoContents) || dynamic_cast<const Picture*>(&item) ||
           dynamic_cast<const Canvas*>(&item) || dynamic_cast<const RepaintPatch*>(&item) ||
           dynamic_cast<const QGraphicsProxyWidget*>(&item) || (clip && clip->tellsChanges());
}

template <class Value>
void mix(std::size_t& seed, const Value& value)
{
    seed ^= std::hash<Value>{}(value) + 0x9e3779b97f4a7c15U + (seed << 6) + (seed >> 2);
}

std::optional<std::size_t> lookOf(const QGraphicsItem& item, bool onlyPlaces = false);

/// Adds to `look` where the part stands within `holder`, or on the stage without one, and, unless
/// `onlyPlaces`, what it shows; false if it draws what this cannot tell.
bool mixLook(std::size_t& look, const QGraphicsItem& part, const QGraphicsItem* holder, bool onlyPlaces)
{
    mix(look, &part);
    const bool visible = part.isVisibleTo(holder);
    mix(look, visible);
    if (!visible)
        return true;
    if (!drawsPredictably(part))
        return false;
    const QTransform placed = holder ? part.itemTransform(holder) : part.sceneTransform();
    for (const double value : {placed.m11(), placed.m12(), placed.m21(), placed.m22(), placed.dx(),
                               placed.dy(), part.opacity(), part.zValue()})
        mix(look, value);
    mix(look, part.flags().toInt());
    if (const auto* picture = dynamic_cast<const Picture*>(&part); picture && !onlyPlaces)
        mix(look, picture->rasterKey());
    const auto within = lookOf(part, onlyPlaces);
    if (!within)
        return false;
    mix(look, *within);
    return true;
}

/// Where the parts within the item stand and, unless `onlyPlaces`, what they show, summed up; nothing if one
/// of them draws what this cannot tell.
std::optional<std::size_t> lookOf(const QGraphicsItem& item, bool onlyPlaces)
{
    std::size_t look = 0;
    for (const QGraphicsItem* part : item.childItems()) {
        if (!mixLook(look, *part, &item, onlyPlaces))
            return std::nullopt;
    }
    return look;
}

/// What the item and its shown parts cover, in its own units, as far as the masks among them let through.
QRectF shownArea(const QGraphicsItem& item)
{
    QRectF area = item.flags() & QGraphicsItem::ItemHasNoContents ? QRectF() : item.boundingRect();
    for (const QGraphicsItem* part : item.childItems()) {
        if (part->isVisibleTo(&item) && part->opacity() > 0)
            area |= part->itemTransform(&item).mapRect(shownArea(*part));
    }
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        area &= item.boundingRect();
    return area;
}

/// Memory for a raster of that size, filled, so that each page of it is in use.
QImage takenRaster(QSize size, QImage::Format format)
{
    QImage raster(size, format);
    if (!raster.isNull())
        std::memset(raster.bits(), 0, raster.sizeInBytes());
    return raster;
}

/// Whether a widget lies within the item, such as a text input, which Qt does not paint while what holds it
/// is hidden.
bool holdsWidget(const QGraphicsItem& item)
{
    return std::ranges::any_of(item.childItems(), [](const QGraphicsItem* part) {
        return dynamic_cast<const QGraphicsProxyWidget*>(part) || holdsWidget(*part);
    });
}

/// Adds each widget within the item, such as a text input, which is to be painted again: its caret, focus
/// and selection are not in the look, and may have changed since the raster was made. True if there is one.
bool addWidgets(QGraphicsItem& item, std::vector<QPointer<QGraphicsObject>>& widgets)
{
    bool any = false;
    for (QGraphicsItem* part : item.childItems()) {
        if (auto* widget = dynamic_cast<QGraphicsProxyWidget*>(part)) {
            widgets.emplace_back(widget);
            any = true;
        }
        any = addWidgets(*part, widgets) || any;
    }
    return any;
}

bool isStackedBehind(const QGraphicsItem& part)
{
    return part.zValue() < 0 || (part.flags() & QGraphicsItem::ItemStacksBehindParent);
}

/// What Qt paints before the item, as the lowest items that hold all of it, in the order that they are
/// painted; nothing if what holds the item paints, masks or fades, or is hidden.
std::optional<std::vector<const QGraphicsItem*>> paintedBefore(const QGraphicsItem& item)
{
    std::vector<std::vector<const QGraphicsItem*>> levels;
    for (const QGraphicsItem* part = &item; const QGraphicsItem* holder = part->parentItem(); part = holder) {
        const QGraphicsItem::GraphicsItemFlags flags = holder->flags();
        if (!(flags & QGraphicsItem::ItemHasNoContents) ||
            (flags & QGraphicsItem::ItemClipsChildrenToShape) || holder->opacity() < 1 ||
            !holder->isVisible())
            return std::nullopt;
        // Those stacked behind their holder first, then the rest, each in the order they are stacked.
        std::vector<const QGraphicsItem*>& level = levels.emplace_back();
        const QList<QGraphicsItem*> parts = holder->childItems();
        std::vector<const QGraphicsItem*> inOrder;
        for (const bool behind : {true, false}) {
            for (const QGraphicsItem* sibling : parts) {
                if (isStackedBehind(*sibling) == behind)
                    inOrder.push_back(sibling);
            }
        }
        level.assign(inOrder.begin(), std::ranges::find(inOrder, part));
    }
    std::vector<const QGraphicsItem*> before;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        before.insert(before.end(), level->begin(), level->end());
    return before;
}

/// Copies what the window shows now, from the pixels that the painter paints on, into a raster of the
/// window's own pixels: false if the painter does not paint on an image.
bool copyWindow(QPainter& painter, QImage& raster)
{
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto& shown = static_cast<const QImage&>(*device);
    painter.save();
    painter.resetTransform();
    const QTransform toDevice = painter.deviceTransform();
    painter.restore();
    if (toDevice.isRotating() || toDevice.isScaling())
        return false;
    const QPoint origin = toDevice.map(QPointF()).toPoint();
    QPainter copying(&raster);
    copying.setCompositionMode(QPainter::CompositionMode_Source);
    copying.drawImage(QPoint(), shown, QRect(origin, raster.size()) & shown.rect());
    return true;
}

void paintItem(QGraphicsItem& item, QPainter& painter, double opacity);

/// Paints the parts of `holder` that Qt paints before it, or those after it.
void paintParts(const QGraphicsItem& holder, QPainter& painter, double opacity, bool behind)
{
    for (QGraphicsItem* part : holder.childItems()) {
        if (isStackedBehind(*part) == behind)
            paintItem(*part, painter, opacity);
    }
}

/// Paints the item and its parts as the window would, with the painter in the units of what holds it.
void paintItem(QGraphicsItem& item, QPainter& painter, double opacity)
{
    // Only its own say counts: what holds it may be kept from sight while its raster is made ahead.
    opacity *= item.opacity();
    if (!item.isVisibleTo(item.parentItem()) || opacity <= 0)
        return;
    painter.save();
    painter.setWorldTransform(item.itemTransform(item.parentItem()), true);
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter.setClipPath(item.shape(), Qt::IntersectClip);
    paintParts(item, painter, opacity, true);
    if (!(item.flags() & QGraphicsItem::ItemHasNoContents)) {
        painter.save();
        painter.setOpacity(opacity);
        QStyleOptionGraphicsItem option;
        option.exposedRect = item.boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(&item);
        if (QWidget* widget = proxy ? proxy->widget() : nullptr; widget && !widget->isVisible()) {
            // Kept from sight with what holds it while its raster is made ahead: Qt paints a widget through
            // its proxy only once it is shown.
            widget->render(&painter, option.rect.topLeft(), QRegion(option.rect), QWidget::DrawChildren);
        } else {
            item.paint(&painter, &option, nullptr);
        }
        painter.restore();
    }
    paintParts(item, painter, opacity, false);
    painter.restore();
}

} // namespace

void Flats::add(Clip& clip)
{
    // Set once: whenever it changes, Qt repaints far more than the clip. It draws only what its parts show.
    clip.setFlag(QGraphicsItem::ItemHasNoContents, false);
    clip.setTellsChanges();
    m_flats.push_back({.clip = &clip});
}

void Flats::repaintRestingWidgets()
{
    for (const QPointer<QGraphicsObject>& widget : std::exchange(m_restingWidgets, {})) {
        if (widget)
            widget->update();
    }
}

void Flats::refresh()
{
    ++m_paints;
    refreshHidden();
    refreshBeneath();
    std::erase_if(m_flats, [this](Flat& flat) {
        if (flat.clip && !flat.clip->isRemoved())
            return false;
        letGo(flat.raster, flat.taking);
        return true;
    });
    for (Flat& flat : m_flats) {
        Clip& clip = *flat.clip;
        if (flat.resting && flat.copiedWhole)
            handOver(flat);
        else if (flat.resting)
            drop(flat);
        const bool wasHidden = std::exchange(flat.hidden, !clip.isVisible() || clip.effectiveOpacity() <= 0);
        const auto peak = m_stage.tweener().peakScale(clip);
        const double pixelsPerUnit = m_stage.pixelsPerUnit();
        if (!peak || pixelsPerUnit <= 0) {
            // Come to rest where the raster lies on the window's pixels, and as it was made: it is copied
            // in this paint once more, and what the window then shows is what the parts would paint, but
            // for the widgets, which are painted again in the next frame. Parts that each let what is
            // behind them through do not add up as the raster does: those are painted again.
            flat.resting =
                flat.shown && pixelsPerUnit > 0 && clip.effectiveOpacity() >= 1 &&
                isAtRaster(clip.sceneTransform() * QTransform::fromScale(pixelsPerUnit, pixelsPerUnit),
                           flat) &&
                lookOf(clip) == flat.look;
            flat.copiedWhole = false;
            // A widget's caret and selection may change at rest with nothing to tell: a popup that holds
            // one shrinks shut from a raster made anew.
            if (!flat.resting)
                drop(flat);
            else if (addWidgets(clip, m_restingWidgets))
                flat.look.reset();
            flat.givenUp = false;
            continue;
        }
        if (flat.givenUp)
            continue;
        const auto placement = placementOf(clip, *peak);
        const auto look = lookOf(clip);
        // While the stage keeps the clip from sight, its pictures are being made: only where they stand
        // counts.
        const auto places = lookOf(clip, true);
        const bool placesStill = places && places == std::exchange(flat.seenPlaces, places) &&
                                 !m_stage.tweener().isTweeningWithin(clip);
        // Parts that move on every frame, such as a shine that turns, would make a raster only to give it
        // up: one is made once the parts have kept still since the last paint. Coming into sight, the last
        // of its pictures may have been made since.
        const bool still = look && !m_stage.tweener().isTweeningWithin(clip) &&
                           (look == std::exchange(flat.seen, look) || (wasHidden && placesStill));
        if (flat.hidden) {
            drop(flat);
            if (placement && placesStill)
                takeMemory(flat, placement->pixels.size());
            continue;
        }
        if (flat.shown && look == flat.look)
            continue;
        if (flat.shown || !placement || !look) {
            giveUp(flat);
            continue;
        }
        // The raster made for the last tween still shows the parts as they are, as when a popup that came
        // to rest untouched shrinks shut.
        if (look == flat.look && placement->isLike(flat.placement) &&
            flat.raster.size() == placement->pixels.size()) {
            flat.shown = true;
            continue;
        }
        if (!still || !takeMemory(flat, placement->pixels.size()))
            continue;
        make(flat, *placement);
        flat.look = *look;
        flat.shown = true;
    }
}

std::optional<Flats::Placement> Flats::placementOf(const Clip& clip, double peakScale) const
{
    const double pixelsPerUnit = m_stage.pixelsPerUnit();
    const QTransform toPixels = clip.sceneTransform() * QTransform::fromScale(pixelsPerUnit, pixelsPerUnit);
    if (toPixels.isRotating() || toPixels.m11() <= 0 || std::abs(toPixels.m11() - toPixels.m22()) > 1e-6 ||
        clip.scale() <= 0)
        return std::nullopt;
    // As large as it will be, as that is where it comes to rest, and as its pictures are made for.
    double scale = toPixels.m11() * peakScale / clip.scale();
    for (const Clip* holder = clip.parentClip(); holder; holder = holder->parentClip()) {
        if (const auto peak = m_stage.tweener().peakScale(*holder))
            scale *= *peak / std::abs(holder->scale());
    }
    // On the window's pixels, where the origin stays while the clip scales about it.
    const QPointF origin = toPixels.map(QPointF());
    const QPointF offset(origin.x() - std::floor(origin.x()), origin.y() - std::floor(origin.y()));
    // The scale is worked out anew as the clip grows, with a rounding of its own each frame: an edge that
    // falls on a whole pixel stays there.
    const QRectF reach =
        (QTransform::fromScale(scale, scale) * QTransform::fromTranslate(offset.x(), offset.y()))
            .mapRect(shownArea(clip));
    constexpr double slack = 1e-6;
    const QRect pixels(QPoint(static_cast<int>(std::floor(reach.left() + slack)),
                              static_cast<int>(std::floor(reach.top() + slack))),
                       QPoint(static_cast<int>(std::ceil(reach.right() - slack)) - 1,
                              static_cast<int>(std::ceil(reach.bottom() - slack)) - 1));
    const QSizeF window = m_stage.size() * pixelsPerUnit;
    if (pixels.isEmpty() || static_cast<double>(pixels.width()) * pixels.height() >
                                mostWindows * window.width() * window.height())
        return std::nullopt;
    return Placement{.pixels = pixels, .scale = scale, .offset = offset};
}

bool Flats::Placement::isLike(const Placement& other) const
{
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6; };
    return pixels == other.pixels && near(scale, other.scale) && near(offset.x(), other.offset.x()) &&
           near(offset.y(), other.offset.y());
}

bool Flats::isAtRaster(const QTransform& toPixels, const Flat& flat)
{
    const Placement& placement = flat.placement;
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6; };
    const QPointF corner = toPixels.map(QPointF()) - placement.offset;
    return !toPixels.isRotating() && near(toPixels.m11(), placement.scale) &&
           near(toPixels.m22(), placement.scale) && near(corner.x(), std::round(corner.x())) &&
           near(corner.y(), std::round(corner.y()));
}

bool Flats::takeMemory(Flat& flat, QSize size)
{
    if (flat.taking && flat.taking->size == size) {
        if (!flat.taking->taken.load(std::memory_order_acquire))
            return false;
        flat.raster = std::move(flat.taking->raster);
        flat.taking.reset();
        if (flat.raster.isNull())
            giveUp(flat);
        return !flat.raster.isNull();
    }
    if (flat.raster.size() == size && !flat.raster.isNull())
        return true;
    letGo(flat.raster, flat.taking);
    flat.look.reset();
    flat.makingLook.reset();
    const auto take = [size] { return takenRaster(size, QImage::Format_ARGB32_Premultiplied); };
    if (4 * static_cast<qsizetype>(size.width()) * size.height() <= takenInFrameBytes) {
        flat.raster = take();
        if (flat.raster.isNull())
            giveUp(flat);
        return !flat.raster.isNull();
    }
    flat.taking = std::make_shared<Taking>();
    flat.taking->size = size;
    m_stage.drawAside([taking = flat.taking, take] {
        // Not for a flat that has since gone, been given up or changed its size.
        if (taking.use_count() == 1)
            return;
        taking->raster = take();
        taking->taken.store(true, std::memory_order_release);
    });
    return false;
}

void Flats::make(Flat& flat, const Placement& placement)
{
    flat.placement = placement;
    flat.makingLook.reset();
    makeRows(flat, 0, flat.raster.height());
}

void Flats::makeRows(Flat& flat, int from, int to)
{
    Clip& clip = *flat.clip;
    const Placement& placement = flat.placement;
    const auto draw = [&] {
        const Stage::Pass pass(m_stage);
        QPainter painter(&flat.raster);
        const QRect rows(0, from, flat.raster.width(), to - from);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rows, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (rows != flat.raster.rect())
            painter.setClipRect(rows);
        painter.translate(placement.offset - placement.pixels.topLeft());
        painter.scale(placement.scale, placement.scale);
        paintParts(clip, painter, 1, true);
        paintParts(clip, painter, 1, false);
    };
    m_beingMade = &clip;
    if (m_stage.embedsWidgets())
        draw();
    else
        m_stage.draw(draw);
    m_beingMade = nullptr;
    flat.rowsMade = to;
}

bool Flats::makeAhead(const Clip& clip, const QElapsedTimer& spent, qint64 budgetNs)
{
    const auto found = std::ranges::find(m_flats, &clip, [](const Flat& flat) { return flat.clip.data(); });
    if (found == m_flats.end() || found->givenUp)
        return true;
    Flat& flat = *found;
    const auto peak = m_stage.tweener().peakScale(clip);
    const auto placement = peak ? placementOf(clip, *peak) : std::nullopt;
    const auto look = lookOf(clip);
    // Parts that move, or a clip that does, would have it made again and again: those are left to the frame
    // that shows the clip.
    if (!placement || !look || m_stage.tweener().isTweeningWithin(clip) ||
        (flat.makingLook && (flat.makingLook != look || !placement->isLike(flat.placement)))) {
        flat.makingLook.reset();
        return true;
    }
    if (look == flat.look && placement->isLike(flat.placement) &&
        flat.raster.size() == placement->pixels.size())
        return true;
    return makeBands(flat, *placement, *look, spent, budgetNs);
}

void Flats::makeAtRest(const QElapsedTimer& spent, qint64 budgetNs)
{
    for (Flat& flat : m_flats) {
        if (spent.nsecsElapsed() >= budgetNs)
            return;
        Clip* clip = flat.clip;
        // Shown whole and still, as one that has grown open, or whose raster was given up as it grew. Where
        // a widget's caret and selection may change with nothing to tell, the raster is made as it shrinks.
        if (!clip || clip->isRemoved() || flat.shown || flat.resting || flat.givenUp ||
            m_stage.tweener().peakScale(*clip) || !clip->isVisible() || clip->effectiveOpacity() < 1 ||
            m_stage.tweener().isTweeningWithin(*clip) || holdsWidget(*clip)) {
            flat.restingLook.reset();
            flat.restingPaints = -1;
            continue;
        }
        // Where the window has not been painted since, nothing in it has changed.
        const bool unpainted = std::exchange(flat.restingPaints, m_paints) == m_paints;
        if (unpainted && flat.restingLook == flat.look)
            continue;
        const auto look = lookOf(*clip);
        // Parts that change in every frame, such as a counter that ticks, would have it made only to drop it.
        // It is made in a frame that follows one that painted nothing: in one that follows a paint, something
        // may still be coming in, whose frames have no time to spare.
        if (!look || look != std::exchange(flat.restingLook, look) || look == flat.look || !unpainted)
            continue;
        // As large as it stands, where its shrinking begins.
        const auto placement = placementOf(*clip, clip->scale());
        if (!placement)
            continue;
        if (flat.makingLook && (flat.makingLook != look || !placement->isLike(flat.placement)))
            flat.makingLook.reset();
        makeBands(flat, *placement, *look, spent, budgetNs);
    }
}

bool Flats::makeBands(Flat& flat, const Placement& placement, std::size_t look, const QElapsedTimer& spent,
                      qint64 budgetNs)
{
    if (!takeMemory(flat, placement.pixels.size()))
        return flat.givenUp;
    if (!flat.makingLook) {
        flat.look.reset();
        flat.makingLook = look;
        flat.placement = placement;
        flat.rowsMade = 0;
    }
    const int height = flat.raster.height();
    const int rows = static_cast<int>(std::max<qint64>(8, bandPixels / flat.raster.width()));
    // Each band paints every part, clipped to its rows: one begins only where what the last cost still fits,
    // but for the first of a frame, which is made however much of the share is spent. On a busy machine the
    // painting thread may wake so late that it all is, in every frame, and the clip would never be shown.
    for (qint64 lastNs = 0, bands = 0;
         flat.rowsMade < height && (bands == 0 || spent.nsecsElapsed() + lastNs < budgetNs); ++bands) {
        const qint64 before = spent.nsecsElapsed();
        makeRows(flat, flat.rowsMade, std::min(height, flat.rowsMade + rows));
        lastNs = spent.nsecsElapsed() - before;
    }
    if (flat.rowsMade < height)
        return false;
    flat.look = look;
    flat.makingLook.reset();
    return true;
}

void Flats::giveUp(Flat& flat)
{
    drop(flat);
    flat.givenUp = true;
    letGo(flat.raster, flat.taking);
    flat.look.reset();
    flat.makingLook.reset();
}

void Flats::letGo(QImage& raster, std::shared_ptr<Taking>& taking)
{
    m_stage.letGo(std::move(raster));
    if (taking && taking->taken.load(std::memory_order_acquire))
        m_stage.letGo(std::move(taking->raster));
    taking.reset();
}

void Flats::drop(Flat& flat)
{
    flat.resting = false;
    if (!std::exchange(flat.shown, false))
        return;
    // What the raster showed is painted again from the parts.
    const Placement& placement = flat.placement;
    flat.clip->update(QTransform::fromScale(1 / placement.scale, 1 / placement.scale)
                          .mapRect(QRectF(placement.pixels).translated(-placement.offset)));
}

void Flats::handOver(Flat& flat)
{
    flat.resting = false;
    flat.shown = false;
}

bool Flats::isDrawnFlat(const QGraphicsItem& part) const
{
    if (isDrawnBeneath(part))
        return true;
    if (std::ranges::none_of(m_flats, &Flat::shown))
        return false;
    for (const QGraphicsItem* holder = part.parentItem(); holder; holder = holder->parentItem()) {
        for (const Flat& flat : m_flats) {
            if (flat.clip == holder && flat.shown)
                return holder != m_beingMade;
        }
    }
    return false;
}

void Flats::paint(const Clip& clip, QPainter& painter)
{
    if (&clip == m_beingMade || isDrawnBeneath(clip))
        return;
    for (Flat& flat : m_flats) {
        if (flat.clip != &clip || !flat.shown)
            continue;
        const Placement& placement = flat.placement;
        const double pixelRatio = painter.device()->devicePixelRatio();
        const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(pixelRatio, pixelRatio);
        flat.copiedWhole = isAtRaster(toPixels, flat);
        if (flat.copiedWhole) {
            const QPointF corner = toPixels.map(QPointF()) - placement.offset;
            painter.save();
            painter.setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
            painter.drawImage(QPoint(static_cast<int>(std::round(corner.x())) + placement.pixels.left(),
                                     static_cast<int>(std::round(corner.y())) + placement.pixels.top()),
                              flat.raster);
            painter.restore();
            continue;
        }
        // Scaled, it is on its way between two sizes: a large one is drawn unsmoothed, as a large picture
        // that grows is, at a fraction of the cost. Where it comes to rest it is copied pixel for pixel,
        // above.
        const QPointF corner = (QPointF(placement.pixels.topLeft()) - placement.offset) / placement.scale;
        if (qint64{flat.raster.width()} * flat.raster.height() >= largePixels && !toPixels.isRotating() &&
            toPixels.m11() > 0 && toPixels.m22() > 0) {
            painter.save();
            drawNearest(painter, flat.raster, toPixels.map(corner),
                        QSizeF(toPixels.m11(), toPixels.m22()) / placement.scale, pixelRatio);
            painter.restore();
            continue;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(corner, QSizeF(placement.pixels.size()) / placement.scale), flat.raster);
    }
}

void Flats::lookChanged(const QGraphicsItem& part)
{
    // What lies beneath a veil is made again, if it changed there.
    if (isBeneath(part)) {
        m_beneath.look.reset();
        m_beneath.seen.reset();
    }
    for (Flat& flat : m_flats) {
        // A clip removed in the frame is let go at the next paint.
        if (!flat.clip || !flat.clip->isAncestorOf(&part))
            continue;
        // The part paints itself where it changed; the rest of the window shows what the parts would.
        if (flat.resting && flat.copiedWhole)
            handOver(flat);
        else if (flat.resting)
            drop(flat);
        if (flat.shown)
            giveUp(flat);
        // What is made ahead already shows what was.
        flat.look.reset();
        flat.makingLook.reset();
        flat.restingLook.reset();
        flat.restingPaints = -1;
    }
}

void Flats::addVeil(Clip& veil)
{
    std::erase_if(m_veils, [](const QPointer<Clip>& gone) { return !gone; });
    m_veils.emplace_back(&veil);
}

void Flats::refreshBeneath()
{
    Beneath& beneath = m_beneath;
    beneath.lowest.clear();
    beneath.toMake = false;
    beneath.copyAtVeil = false;
    beneath.moves = false;
    beneath.shown = false;
    std::erase_if(m_veils, [](const QPointer<Clip>& gone) { return !gone || gone->isRemoved(); });
    // The one added last lies above the others; it fades over the whole window, upright. At rest it lets
    // the raster go, as the memory of one for each open popup would add up.
    const QRectF window = m_stage.scene().sceneRect();
    const auto fading =
        std::ranges::find_if(m_veils.rbegin(), m_veils.rend(), [&](const QPointer<Clip>& veil) {
            const double opacity = veil->effectiveOpacity();
            return veil->isVisible() && opacity > 0 && opacity < 1 && !veil->sceneTransform().isRotating() &&
                   veil->mapRectToScene(veil->box()).contains(window);
        });
    const double pixelsPerUnit = m_stage.pixelsPerUnit();
    Clip* veil = fading == m_veils.rend() || pixelsPerUnit <= 0 ? nullptr : fading->data();
    // Behind a shut curtain the window does not show what lies beneath the veil, to be taken from it.
    if (veil && !m_hidden.empty() && isWithin(*veil, m_hidden))
        veil = nullptr;
    auto lowest = veil ? paintedBefore(*veil) : std::nullopt;
    // What moves is painted on its own over the raster, where nothing painted after it there lies over it,
    // such as a counter that ticks in a corner. What may draw what its look does not tell is painted on its
    // own too, and so then is all that lies beneath.
    std::optional<std::size_t> look;
    bool moves = false;
    if (lowest) {
        look.emplace(0);
        std::vector<const QGraphicsItem*> still;
        std::vector<QRectF> moving;
        // With the pixels that an edge rounds to, and those that its smoothing touches.
        const double slack = 2 / pixelsPerUnit;
        const auto reach = [slack](const QGraphicsItem& item) {
            return item.mapRectToScene(item.boundingRect() | item.childrenBoundingRect())
                .adjusted(-slack, -slack, slack, slack);
        };
        for (const QGraphicsItem* item : *lowest) {
            const auto* clip = dynamic_cast<const Clip*>(item->toGraphicsObject());
            const bool shown = item->isVisible();
            if (clip && shown &&
                (m_stage.tweener().isTweening(*clip) || m_stage.tweener().isTweeningWithin(*clip))) {
                mix(*look, item);
                moving.push_back(reach(*item));
                continue;
            }
            const QRectF covers = shown ? reach(*item) : QRectF();
            if (!clip || !mixLook(*look, *item, nullptr, false) || (shown && holdsWidget(*item)) ||
                std::ranges::any_of(moving, [&](const QRectF& below) { return below.intersects(covers); })) {
                look.reset();
                break;
            }
            still.push_back(item);
        }
        *lowest = std::move(still);
        moves = !moving.empty();
        if (lowest->empty())
            look.reset();
    }
    if (!look || veil != beneath.veil) {
        letGo(beneath.raster, beneath.taking);
        beneath = {};
        beneath.veil = veil;
        if (!look)
            return;
    }
    const QSize size(static_cast<int>(std::ceil(window.width() * pixelsPerUnit)),
                     static_cast<int>(std::ceil(window.height() * pixelsPerUnit)));
    // A raster is made once what lies beneath has kept still since the last paint, as a shine that turns
    // would have it made only to drop it.
    const bool still = look == std::exchange(beneath.seen, look);
    beneath.lowest = std::move(*lowest);
    beneath.moves = moves;
    if (beneath.look == look && beneath.raster.size() == size) {
        beneath.shown = true;
        return;
    }
    beneath.look.reset();
    beneath.toMake = takeBeneathMemory(size) && still;
}

bool Flats::takeBeneathMemory(QSize size)
{
    Beneath& beneath = m_beneath;
    if (beneath.taking && beneath.taking->size == size) {
        if (!beneath.taking->taken.load(std::memory_order_acquire))
            return false;
        beneath.raster = std::move(beneath.taking->raster);
        beneath.taking.reset();
        return !beneath.raster.isNull();
    }
    if (beneath.raster.size() == size)
        return true;
    m_stage.letGo(std::move(beneath.raster));
    beneath.taking = std::make_shared<Taking>();
    beneath.taking->size = size;
    // A raster of the window takes a frame several milliseconds to take.
    m_stage.drawAside([taking = beneath.taking] {
        if (taking.use_count() == 1)
            return;
        taking->raster = takenRaster(taking->size, QImage::Format_RGB32);
        taking->taken.store(true, std::memory_order_release);
    });
    return false;
}

bool Flats::paintBeneathVeil(QPainter& painter, bool whole)
{
    Beneath& beneath = m_beneath;
    // The raster lies on the window's pixels as the stage last reckoned them.
    const double pixelRatio = painter.device()->devicePixelRatio();
    const double pixelsPerUnit = m_stage.pixelsPerUnit();
    const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(pixelRatio, pixelRatio);
    if (toPixels.isRotating() || std::abs(toPixels.m11() - pixelsPerUnit) > 1e-6 ||
        std::abs(toPixels.m22() - pixelsPerUnit) > 1e-6 || std::abs(toPixels.dx()) > 1e-6 ||
        std::abs(toPixels.dy()) > 1e-6) {
        beneath.shown = false;
        return false;
    }
    if (beneath.toMake && whole && !beneath.moves) {
        // What the window paints beneath is copied as the veil is painted over it.
        beneath.copyAtVeil = true;
        return false;
    }
    if (beneath.toMake && whole) {
        // As the window would paint it, with the bare colour wherever nothing covers it.
        m_makingBeneath = true;
        QPainter making(&beneath.raster);
        making.fillRect(beneath.raster.rect(), m_stage.scene().backgroundBrush());
        for (const QGraphicsItem* item : beneath.lowest) {
            making.setWorldTransform(item->parentItem()->sceneTransform() *
                                     QTransform::fromScale(pixelsPerUnit, pixelsPerUnit));
            paintItem(const_cast<QGraphicsItem&>(*item), making, 1);
        }
        making.end();
        m_makingBeneath = false;
        beneath.look = beneath.seen;
        beneath.toMake = false;
        beneath.shown = true;
    }
    if (!beneath.shown)
        return false;
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
    painter.drawImage(QPoint(), beneath.raster);
    painter.restore();
    return true;
}

void Flats::paintingVeil(const Clip& veil, QPainter& painter)
{
    Beneath& beneath = m_beneath;
    if (!beneath.copyAtVeil || &veil != beneath.veil)
        return;
    beneath.copyAtVeil = false;
    if (!copyWindow(painter, beneath.raster))
        return;
    beneath.look = beneath.seen;
    beneath.toMake = false;
}

bool Flats::isDrawnBeneath(const QGraphicsItem& item) const
{
    return isHidden(item) || (m_beneath.shown && !m_makingBeneath && m_stage.isPaintingWindow() &&
                              !m_beneath.lowest.empty() && isBeneath(item));
}

bool Flats::isHidden(const QGraphicsItem& item) const
{
    return !m_hidden.empty() && !m_makingBeneath && m_stage.isPaintingWindow() && isWithin(item, m_hidden);
}

bool Flats::isBeneath(const QGraphicsItem& item) const
{
    return m_beneath.lowest.empty() || isWithin(item, m_beneath.lowest);
}

bool Flats::isWithin(const QGraphicsItem& item, const std::vector<const QGraphicsItem*>& lowest)
{
    for (const QGraphicsItem* within = &item; within; within = within->parentItem()) {
        if (std::ranges::find(lowest, within) != lowest.end())
            return true;
    }
    return false;
}

void Flats::setShut(Clip& curtain, bool shut)
{
    if (shut)
        m_curtain = &curtain;
    else if (m_curtain == &curtain)
        m_curtain.clear();
}

void Flats::refreshHidden()
{
    m_hidden.clear();
    Clip* curtain = m_curtain;
    if (!curtain || curtain->isRemoved() || !curtain->isVisible() || curtain->effectiveOpacity() < 1 ||
        curtain->sceneTransform().isRotating() ||
        !curtain->mapRectToScene(curtain->box()).contains(m_stage.scene().sceneRect()))
        return;
    if (auto lowest = paintedBefore(*curtain))
        m_hidden = std::move(*lowest);
}

} // namespace brix
