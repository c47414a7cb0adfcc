#include "stage/Picture.h"

#include "stage/Stage.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstring>
#include <vector>

namespace brix {
namespace {

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
}

bool areClose(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * std::abs(b);
}

/// The most that the transform stretches any line, whichever way it runs. A part turned within what folds
/// stretches less one way than it stands unfolded, but never more, so its raster keeps while the fold opens.
double largestStretch(const QTransform& transform)
{
    const double a = transform.m11(), b = transform.m12(), c = transform.m21(), d = transform.m22();
    if (b == 0 && c == 0)
        return std::max(std::abs(a), std::abs(d));
    return (std::hypot(a + d, b - c) + std::hypot(a - d, b + c)) / 2;
}

} // namespace

void drawNearest(QPainter& painter, const QImage& raster, QPointF origin, QSizeF scale, double pixelRatio)
{
    // Only what the window shows and what the painter's clip lets through is copied.
    const QPaintDevice& device = *painter.device();
    QRectF reached(0, 0, device.width() * pixelRatio, device.height() * pixelRatio);
    if (painter.hasClipping()) {
        const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(pixelRatio, pixelRatio);
        reached &= toPixels.mapRect(painter.clipBoundingRect());
    }
    const QRect target =
        (QRectF(origin, QSizeF(raster.width() * scale.width(), raster.height() * scale.height())) & reached)
            .toAlignedRect();
    if (target.isEmpty())
        return;
    const auto nearest = [](double at, int count) {
        return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(count - 1)));
    };
    std::vector<int> columns(target.width());
    for (int x = 0; x < target.width(); ++x)
        columns[x] = nearest((target.left() + x + 0.5 - origin.x()) / scale.width(), raster.width());
    // A few rows at a time, on a picture small enough to come from memory already in use: a fresh one as
    // large as the window would cost a page fault for every thousand pixels.
    constexpr qint64 chunkPixels = 1 << 16;
    const int chunkRows = static_cast<int>(std::max<qint64>(1, chunkPixels / target.width()));
    QImage chunk(target.width(), std::min(chunkRows, target.height()), raster.format());
    painter.setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
    // Near its own size, most device pixels take the next column along: such runs are copied whole.
    struct Run {
        int to;
        int from;
        int length;
    };
    std::vector<Run> runs;
    for (int x = 0; x < target.width(); ++x) {
        if (!runs.empty() && columns[x] == runs.back().from + runs.back().length)
            ++runs.back().length;
        else
            runs.push_back({x, columns[x], 1});
    }
    const bool byRuns = runs.size() * 4 <= columns.size();
    for (int top = 0; top < target.height(); top += chunk.height()) {
        const int rows = std::min(chunk.height(), target.height() - top);
        for (int y = 0; y < rows; ++y) {
            const int row =
                nearest((target.top() + top + y + 0.5 - origin.y()) / scale.height(), raster.height());
            const auto* from = reinterpret_cast<const QRgb*>(raster.constScanLine(row));
            auto* to = reinterpret_cast<QRgb*>(chunk.scanLine(y));
            if (byRuns) {
                for (const auto& [at, first, length] : runs)
                    std::memcpy(to + at, from + first, static_cast<std::size_t>(length) * sizeof(QRgb));
            } else {
                for (int x = 0; x < target.width(); ++x)
                    to[x] = from[columns[x]];
            }
        }
        painter.drawImage(QPoint(target.left(), target.top() + top), chunk,
                          QRect(0, 0, target.width(), rows));
    }
}

Picture::Picture(Clip& parent, const QRectF& box)
    : Clip(parent)
{
    setFlag(ItemHasNoContents, false);
    setBox(box);
    stage().awaitRaster(*this);
}

Picture::Picture(Clip& parent, const QRectF& box, DrawFunction draw, QString key)
    : Picture(parent, box)
{
    setDrawing(std::move(draw), std::move(key));
}

void Picture::setDrawing(DrawFunction draw, QString key)
{
    replaceDrawing(std::move(draw), std::move(key), false);
}

void Picture::setDrawingAside(DrawFunction draw, QString key)
{
    replaceDrawing(std::move(draw), std::move(key), true);
}

void Picture::replaceDrawing(DrawFunction draw, QString key, bool aside)
{
    m_draw = std::move(draw);
    m_key = std::move(key);
    m_drawnAside = aside;
    redraw();
}

void Picture::setOverhang(double overhang)
{
    prepareGeometryChange();
    m_overhang = overhang;
}

QRectF Picture::boundingRect() const
{
    return box().adjusted(-m_overhang, -m_overhang, m_overhang, m_overhang);
}

void Picture::draw(QPainter& painter)
{
    if (m_draw)
        m_draw(painter);
}

void Picture::setOpaqueWithin(const QRectF& opaque)
{
    m_opaqueWithin = opaque;
    stage().addCover(*this, opaque);
}

Picture::~Picture()
{
    stage().letGo(std::move(m_raster));
    letBandsGo();
}

void Picture::letBandsGo()
{
    if (m_banding)
        stage().letGo(std::move(m_banding->raster));
    m_banding.reset();
}

void Picture::setPaintedElsewhere()
{
    m_paintedElsewhere = true;
    setVisible(false);
}

void Picture::redraw()
{
    // A drawing made aside would hold up the paint that needs it: what was shown stays until it is done.
    m_standIn = m_drawnAside && m_draw && m_painted && isVisible() && !m_raster.isNull();
    if (!m_standIn)
        stage().letGo(std::move(m_raster));
    letBandsGo();
    m_aside.reset();
    stage().awaitRaster(*this);
    update();
}

bool Picture::isLargeAndScaling(const QTransform& toPixels) const
{
    if (!m_coarseWhileScaling || qint64{m_raster.width()} * m_raster.height() < largePixels)
        return false;
    // Folded, as a menu that unfolds is, or turned.
    if (!areClose(toPixels.m11(), toPixels.m22()) || toPixels.isRotating())
        return true;
    // Into a flat raster, it is drawn as it will stand when the tween is over.
    for (const Clip* clip = this; clip && clip != stage().flats().beingMade(); clip = clip->parentClip()) {
        if (stage().tweener().peakScale(*clip))
            return true;
    }
    return false;
}

/// How much larger the picture is at the larger end of the scale tweens that it is in than it is now.
double Picture::restingZoom() const
{
    double zoom = 1;
    // What a flat raster is being made of is drawn at its larger end already.
    for (const Clip* clip = this; clip && clip != stage().flats().beingMade(); clip = clip->parentClip()) {
        if (const auto peak = stage().tweener().peakScale(*clip))
            zoom *= *peak / std::abs(clip->scale());
    }
    return zoom;
}

QString Picture::sizedKey(double pixelsPerUnit, const QRect& pixels) const
{
    return m_key + QString::asprintf("@%.4f,%dx%d", pixelsPerUnit, pixels.width(), pixels.height());
}

QImage Picture::rasterise(double pixelsPerUnit, const QRect& pixels)
{
    const QString key = sizedKey(pixelsPerUnit, pixels);
    if (const QImage* shared = m_key.isEmpty() ? nullptr : stage().rasters().object(key))
        return *shared;

    QImage raster(pixels.size(), m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    raster.fill(m_opaque ? Stage::bareColor : QColor(Qt::transparent));
    QPainter painter(&raster);
    prepare(painter);
    painter.translate(-pixels.topLeft());
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    draw(painter);
    painter.end();
    rasterMade();

    if (!m_key.isEmpty())
        stage().rasters().insert(key, new QImage(raster), raster.sizeInBytes());
    return raster;
}

void Picture::drawRows(QImage& raster, double pixelsPerUnit, const QRect& pixels, const QRect& rows)
{
    // Each band is drawn whole on a picture of its own, so that no clip that the drawing sets can reach
    // beyond it. Antialiased edges may differ from a drawing in one piece by a level or two.
    QImage band(rows.size(), raster.format());
    band.fill(m_opaque ? Stage::bareColor : QColor(Qt::transparent));
    QPainter painter(&band);
    prepare(painter);
    painter.translate(-pixels.topLeft() - rows.topLeft());
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    draw(painter);
    painter.end();
    const qsizetype lineBytes = static_cast<qsizetype>(rows.width()) * 4;
    for (int row = 0; row < rows.height(); ++row)
        std::memcpy(raster.scanLine(rows.top() + row), band.constScanLine(row), lineBytes);
}

std::optional<Picture::Wanted> Picture::wantedRaster() const
{
    const double pixelsPerUnit = stage().pixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return std::nullopt;
    // The scale and the pixels that the first paint would ask for, as in makeRaster.
    const QTransform toPixels = sceneTransform() * QTransform::fromScale(pixelsPerUnit, pixelsPerUnit);
    const double shownScale = largestStretch(toPixels);
    if (shownScale < 1e-3 || boundingRect().isEmpty())
        return std::nullopt;
    const double zoomed = shownScale * restingZoom() * m_resolution;
    const double scale = areClose(m_rasterScale, zoomed) ? m_rasterScale : zoomed;
    return Wanted{.scale = scale,
                  .pixels = QTransform::fromScale(scale, scale).mapRect(boundingRect()).toAlignedRect()};
}

bool Picture::hasCurrentRaster() const
{
    const auto wanted = wantedRaster();
    return !m_raster.isNull() && !m_standIn &&
           (!wanted || (wanted->scale == m_rasterScale && wanted->pixels == m_rasterPixels));
}

Picture::Progress Picture::prepareRasterSome(const QElapsedTimer& spent, qint64 budgetNs)
{
    // A picture of this many pixels or fewer takes a millisecond or two at most: it is made whole.
    constexpr qint64 smallPixels = 200 * 200;
    constexpr int firstRows = 8;
    // Rows below may cost far more than those drawn so far, such as text after the space above it: a band
    // is no more than this many pixels, which the dearest drawings here make in a few milliseconds.
    constexpr qint64 mostPixels = 60'000;

    const auto wanted = wantedRaster();
    if (!wanted || hasCurrentRaster())
        return Progress::Made;
    if (!canDrawNow())
        return Progress::Partly;
    const bool shared =
        !m_key.isEmpty() && stage().rasters().contains(sizedKey(wanted->scale, wanted->pixels));
    if (!shared && m_drawnAside && m_draw)
        return prepareAside(*wanted) ? Progress::Made : Progress::Aside;
    if (shared || static_cast<qint64>(wanted->pixels.width()) * wanted->pixels.height() <= smallPixels) {
        letBandsGo();
        prepareRaster();
        return Progress::Made;
    }

    // A scale that wavers by a rounding error from frame to frame, as one in a tween does, carries on with
    // the bands begun.
    if (!m_banding || !areClose(m_banding->scale, wanted->scale) || m_banding->bounds != boundingRect()) {
        // Left unfilled, as the bands cover every row: filling a large raster at once would cost the frame
        // as much as drawing it.
        QImage raster(wanted->pixels.size(),
                      m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        m_banding = Banding{.raster = std::move(raster),
                            .scale = wanted->scale,
                            .pixels = wanted->pixels,
                            .bounds = boundingRect()};
    }
    const double scale = m_banding->scale;
    const QRect pixels = m_banding->pixels;
    Banding& banding = *m_banding;
    while (banding.rowsDone < pixels.height()) {
        const qint64 left = budgetNs - spent.nsecsElapsed();
        if (left <= 0)
            return Progress::Partly;
        // Rows further down may cost far more than those drawn so far, such as the middle of a disc after
        // its top: a band is reckoned at what the last cost a row, and is at most twice as tall.
        const int rowsLeft = pixels.height() - banding.rowsDone;
        const qint64 mostRows =
            std::max<qint64>(1, std::min<qint64>(2 * banding.lastRows, mostPixels / pixels.width()));
        const int rows = banding.nsPerRow > 0
                             ? static_cast<int>(std::clamp<qint64>(left / banding.nsPerRow, 1, mostRows))
                             : firstRows;
        QElapsedTimer drawing;
        drawing.start();
        drawRows(banding.raster, scale, pixels,
                 QRect(0, banding.rowsDone, pixels.width(), std::min(rows, rowsLeft)));
        banding.nsPerRow = drawing.nsecsElapsed() / std::min(rows, rowsLeft) + 1;
        banding.lastRows = rows;
        banding.rowsDone += std::min(rows, rowsLeft);
    }

    stage().letGo(std::move(m_raster));
    m_raster = std::move(banding.raster);
    m_standIn = false;
    m_rasterScale = scale;
    m_rasterPixels = pixels;
    m_rasterBounds = boundingRect();
    m_banding.reset();
    rasterMade();
    if (!m_key.isEmpty())
        stage().rasters().insert(sizedKey(scale, pixels), new QImage(m_raster), m_raster.sizeInBytes());
    return Progress::Made;
}

bool Picture::prepareAside(const Wanted& wanted)
{
    // One at a time, however often the wanted scale moves on meanwhile, as it does while the picture or
    // what holds it is scaled other than by a tween: what is done is taken, and shown stretched if need be
    // until the next is done. Else a picture that never keeps still would never be made.
    if (m_aside && m_aside->done.load(std::memory_order_acquire) && m_aside->bounds != boundingRect())
        m_aside.reset();
    if (!m_aside) {
        m_aside = std::make_shared<Aside>();
        m_aside->scale = wanted.scale;
        m_aside->pixels = wanted.pixels;
        m_aside->bounds = boundingRect();
        // Taken here, as what a thread takes would stay with it once freed.
        m_aside->raster = QImage(wanted.pixels.size(),
                                 m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        stage().drawAside([aside = m_aside, draw = m_draw, opaque = m_opaque] {
            // The picture has let it go, as one does that is drawn anew or removed.
            if (aside.use_count() == 1)
                return;
            aside->raster.fill(opaque ? Stage::bareColor : QColor(Qt::transparent));
            QPainter painter(&aside->raster);
            prepare(painter);
            painter.translate(-aside->pixels.topLeft());
            painter.scale(aside->scale, aside->scale);
            draw(painter);
            painter.end();
            aside->done.store(true, std::memory_order_release);
        });
        return false;
    }
    if (!m_aside->done.load(std::memory_order_acquire))
        return false;
    stage().letGo(std::move(m_raster));
    m_raster = std::move(m_aside->raster);
    m_standIn = false;
    m_rasterScale = m_aside->scale;
    m_rasterPixels = m_aside->pixels;
    m_rasterBounds = m_aside->bounds;
    m_aside.reset();
    rasterMade();
    if (!m_key.isEmpty()) {
        stage().rasters().insert(sizedKey(m_rasterScale, m_rasterPixels), new QImage(m_raster),
                                 m_raster.sizeInBytes());
    }
    return true;
}

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!stage().flats().isDrawnFlat(*this))
        paintOn(*painter);
    else if (stage().flats().isHidden(*this))
        m_painted = true; // In the window, behind what hides it: drawn anew, it is not kept from sight.
}

bool Picture::makeRaster(const QTransform& toPixels, bool inWindow)
{
    const double shownScale = largestStretch(toPixels);
    if (shownScale < 1e-3 || boundingRect().isEmpty())
        return false;

    if (m_standIn) {
        if (inWindow && isVisible() && m_rasterBounds == boundingRect()) {
            stage().awaitRaster(*this);
            return true;
        }
        m_standIn = false;
        stage().letGo(std::move(m_raster));
    }
    if (const double scale = shownScale * restingZoom() * m_resolution; !areClose(m_rasterScale, scale)) {
        // Rasterising a large picture anew would hold up the frame: the old raster is stretched until the
        // stage has made the new one between frames.
        if (inWindow && isVisible() && !m_raster.isNull() && m_rasterBounds == boundingRect()) {
            stage().awaitRaster(*this);
            return true;
        }
        m_rasterScale = scale;
        stage().letGo(std::move(m_raster));
    }
    const QRect pixels =
        QTransform::fromScale(m_rasterScale, m_rasterScale).mapRect(boundingRect()).toAlignedRect();
    if (m_raster.isNull() || pixels != m_rasterPixels) {
        m_aside.reset();
        letBandsGo();
        stage().letGo(std::move(m_raster));
        m_raster = rasterise(m_rasterScale, pixels);
        m_rasterPixels = pixels;
        m_rasterBounds = boundingRect();
    }
    return true;
}

bool Picture::prepareRaster()
{
    const double pixelsPerUnit = stage().pixelsPerUnit();
    const double before = m_rasterScale;
    const bool wasRasterised = !m_raster.isNull();
    if (pixelsPerUnit <= 0 ||
        !makeRaster(sceneTransform() * QTransform::fromScale(pixelsPerUnit, pixelsPerUnit)))
        return false;
    return !wasRasterised || !areClose(before, m_rasterScale);
}

void Picture::paintOn(QPainter& painter)
{
    const double pixelRatio = painter.device()->devicePixelRatio();
    const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(pixelRatio, pixelRatio);
    if (!makeRaster(toPixels, stage().isPaintingWindow()))
        return;
    m_painted = true;
    const QRect& pixels = m_rasterPixels;

    const bool pixelForPixel = areClose(toPixels.m11(), m_rasterScale) &&
                               areClose(toPixels.m22(), m_rasterScale) && !toPixels.isRotating();
    if (pixelForPixel && !m_subPixel) {
        painter.setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
        const QPoint at = toPixels.map(QPointF()).toPoint() + pixels.topLeft();
        if (!copyOpaquePart(painter, at))
            painter.drawImage(at, m_raster);
        return;
    }
    // A large panel in a scale tween or folded, as a popup's is while it opens and closes, is drawn
    // unsmoothed; one that turns is left to Qt, unsmoothed too.
    const bool coarse = isLargeAndScaling(toPixels);
    if (coarse && !m_subPixel && !toPixels.isRotating() && toPixels.m11() > 0 && toPixels.m22() > 0) {
        drawNearest(painter, m_raster, toPixels.map(QPointF(pixels.topLeft()) / m_rasterScale),
                    QSizeF(toPixels.m11(), toPixels.m22()) / m_rasterScale, pixelRatio);
        return;
    }
    // Qt rounds a mere shift to whole pixels; the least bit of scaling makes it interpolate.
    const double unitsPerPixel = 1.0001 / m_rasterScale;
    painter.scale(unitsPerPixel, unitsPerPixel);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          !((coarse || m_coarseWhenTurned) && toPixels.isRotating()));
    painter.drawImage(pixels.topLeft(), m_raster);
}

bool Picture::copyOpaquePart(QPainter& painter, QPoint at) const
{
    // The region is in the surface's device-independent pixels, which are its pixels at a ratio of 1 only.
    const QRegion* repainted = stage().repainted();
    if (!m_opaqueWithin || m_opaque || !repainted || painter.device()->devicePixelRatio() != 1 ||
        painter.hasClipping())
        return false;
    const QRect target(at, m_raster.size());
    const QRegion shown = *repainted & target;
    // Taken in the raster's own pixels, as it is placed, snapped to whole ones.
    const QRect solidPixels =
        pixelsWithin(QTransform::fromScale(m_rasterScale, m_rasterScale).mapRect(*m_opaqueWithin))
            .translated(at - m_rasterPixels.topLeft());
    const QRegion copied = shown & (solidPixels & target);
    if (copied.isEmpty())
        return false;
    // The same pixels, read as having no alpha: it is whole in every one of them.
    const QImage solid(m_raster.constBits(), m_raster.width(), m_raster.height(), m_raster.bytesPerLine(),
                       QImage::Format_RGB32);
    const QRegion blended = shown - copied;
    if (blended.isEmpty()) {
        // Qt clips the paint to what it repaints already: a clip of its own would only cost.
        painter.drawImage(at, solid);
        return true;
    }
    painter.setClipRegion(copied);
    painter.drawImage(at, solid);
    painter.setClipRegion(blended);
    painter.drawImage(at, m_raster);
    painter.setClipping(false);
    return true;
}

Canvas::Canvas(Clip& parent, const QRectF& box, DrawFunction draw)
    : Clip(parent)
    , m_draw(std::move(draw))
{
    setFlag(ItemHasNoContents, false);
    setBox(box);
}

void Canvas::redraw()
{
    stage().flats().lookChanged(*this);
    update();
}

RepaintPatch::RepaintPatch(QGraphicsItem& holder, const QRectF& box)
    : QGraphicsItem(&holder)
    , m_box(box)
{}

void RepaintPatch::repaint(const QRectF& box, const QRectF& rect)
{
    if (box != m_box) {
        prepareGeometryChange();
        m_box = box;
    }
    update(rect);
}

void Canvas::redraw(const std::vector<QRectF>& changed)
{
    stage().flats().lookChanged(*this);
    // A patch is made only when more rectangles are wanted than ever before, and kept: a new one has all of
    // the box repainted.
    while (m_patches.size() < changed.size())
        m_patches.push_back(new RepaintPatch(*this, box()));
    for (std::size_t index = 0; index < changed.size(); ++index)
        m_patches[index]->repaint(box(), changed[index]);
}

void Canvas::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    stage().flats().paintingVeil(*this, *painter);
    if (stage().flats().isDrawnFlat(*this))
        return;
    prepare(*painter);
    m_draw(*painter);
}

} // namespace brix
