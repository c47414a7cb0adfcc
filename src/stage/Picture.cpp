#include "stage/Picture.h"

#include "stage/Stage.h"

#include <cmath>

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

} // namespace

Picture::Picture(Clip& parent, const QRectF& box)
    : Clip(parent)
{
    setFlag(ItemHasNoContents, false);
    setBox(box);
}

Picture::Picture(Clip& parent, const QRectF& box, DrawFunction draw, QString key)
    : Picture(parent, box)
{
    setDrawing(std::move(draw), std::move(key));
}

void Picture::setDrawing(DrawFunction draw, QString key)
{
    m_draw = std::move(draw);
    m_key = std::move(key);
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

void Picture::redraw()
{
    m_raster = {};
    update();
}

/// How much larger the picture is at the larger end of the scale tweens that it is in than it is now.
double Picture::restingZoom() const
{
    double zoom = 1;
    for (const Clip* clip = this; clip; clip = clip->parentClip()) {
        if (const auto peak = stage().tweener().peakScale(*clip))
            zoom *= *peak / std::abs(clip->scale());
    }
    return zoom;
}

QImage Picture::rasterise(double pixelsPerUnit, const QRect& pixels)
{
    const QString sizedKey =
        m_key + QString::asprintf("@%.4f,%dx%d", pixelsPerUnit, pixels.width(), pixels.height());
    if (const QImage* shared = m_key.isEmpty() ? nullptr : stage().rasters().object(sizedKey))
        return *shared;

    QImage raster(pixels.size(), m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    raster.fill(m_opaque ? Stage::bareColor : QColor(Qt::transparent));
    QPainter painter(&raster);
    prepare(painter);
    painter.translate(-pixels.topLeft());
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    draw(painter);
    painter.end();

    if (!m_key.isEmpty())
        stage().rasters().insert(sizedKey, new QImage(raster), raster.sizeInBytes());
    return raster;
}

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintOn(*painter);
}

bool Picture::makeRaster(const QTransform& toPixels)
{
    const double shownScale =
        std::max(std::hypot(toPixels.m11(), toPixels.m12()), std::hypot(toPixels.m21(), toPixels.m22()));
    if (shownScale < 1e-3 || boundingRect().isEmpty())
        return false;

    if (const double scale = shownScale * restingZoom(); !areClose(m_rasterScale, scale)) {
        m_rasterScale = scale;
        m_raster = {};
    }
    const QRect pixels =
        QTransform::fromScale(m_rasterScale, m_rasterScale).mapRect(boundingRect()).toAlignedRect();
    if (m_raster.isNull() || pixels != m_rasterPixels) {
        m_raster = rasterise(m_rasterScale, pixels);
        m_rasterPixels = pixels;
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
    if (!makeRaster(toPixels))
        return;
    const QRect& pixels = m_rasterPixels;

    const bool pixelForPixel = areClose(toPixels.m11(), m_rasterScale) &&
                               areClose(toPixels.m22(), m_rasterScale) && !toPixels.isRotating();
    if (pixelForPixel && !m_subPixel) {
        painter.setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
        painter.drawImage(toPixels.map(QPointF()).toPoint() + pixels.topLeft(), m_raster);
        return;
    }
    // Qt rounds a mere shift to whole pixels; the least bit of scaling makes it interpolate.
    const double unitsPerPixel = 1.0001 / m_rasterScale;
    painter.scale(unitsPerPixel, unitsPerPixel);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pixels.topLeft(), m_raster);
}

Canvas::Canvas(Clip& parent, const QRectF& box, DrawFunction draw)
    : Clip(parent)
    , m_draw(std::move(draw))
{
    setFlag(ItemHasNoContents, false);
    setBox(box);
}

void Canvas::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    prepare(*painter);
    m_draw(*painter);
}

} // namespace brix
