/*
 * Shades a ball on the processor into an image and reuses that image until the pose or the ball's
 * place in device pixels changes. `setPose` empties the recorded disc, `paint` compares it with
 * the current one and calls `shade` when they differ. `shade` runs `prepareNumber` first, because
 * the `Shader` samples the number image and keeps references to the sphere's members for the
 * length of one pass.
 */
#include "art/Sphere.h"

#include "art/Paint.h"
#include "stage/Stage.h"

namespace brix {
namespace {

/// In radii, seen from straight above.
constexpr float spotRadius = 0.52F;
constexpr float stripeHalfWidth = 0.6F;
constexpr float shineRadius = 0.3F;

float unit(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

QVector3D channelsOf(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF()};
}

QVector3D blend(QVector3D from, QVector3D to, float share)
{
    return from + (to - from) * share;
}

/// The ink at a point of the spot; both coordinates run from -1 to 1.
float inkAt(const QImage& number, float across, float down)
{
    const auto last = static_cast<float>(number.width() - 1);
    // Pixel centres lie half a pixel in, hence the 0.5. The upper limit keeps `column + 1` and
    // `row + 1` inside the image: at 32 pixels, an `across` of 1 maps to 31.5, is held at 30.99
    // and reads columns 30 and 31.
    const float x = std::clamp((across + 1) / 2 * (last + 1) - 0.5F, 0.0F, last - 0.01F);
    const float y = std::clamp((down + 1) / 2 * (last + 1) - 0.5F, 0.0F, last - 0.01F);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto inRow = [&](int line) {
        const uchar* ink = number.constScanLine(line) + column;
        return ink[0] + static_cast<float>(ink[1] - ink[0]) * (x - static_cast<float>(column));
    };
    return (inRow(row) + (inRow(row + 1) - inRow(row)) * (y - static_cast<float>(row))) / 255;
}

/// Gives the colour of each point of one ball in one pose.
class Shader {
public:
    Shader(const BallLook& look, const Sphere::Pose& pose, const QImage& number, float pixelRadius)
        : m_look(look)
        , m_pose(pose)
        , m_number(number)
        , m_pixelRadius(pixelRadius)
        , m_shine(pose.shine)
        , m_lamp((m_shine * 0.9F + QVector3D(-0.1F, -0.22F, 0.85F)).normalized())
    {}

    QVector3D colorAt(QVector3D normal) const
    {
        const float facing = unit(QVector3D::dotProduct(normal, m_lamp));
        const float rim = 1 - normal.z();
        // Full on to the lamp this gives 0.3 + 0.76 = 1.06, and `shade` clamps the excess. Turned
        // away from it at the rim it gives 0.3 + 0.1 = 0.4, so the dark side keeps some colour.
        const float light = 0.3F + facing * (0.98F - 0.22F * facing) + 0.1F * rim * (1 - facing);
        return blend(paintAt(normal) * light, {1, 1, 1}, glossAt(normal, facing));
    }

private:
    QVector3D paintAt(QVector3D normal) const
    {
        // The ball numbered 0 has to leave here: `prepareNumber` makes no image for it, and
        // `inkAt` would read one.
        if (m_look.number == 0)
            return m_color;
        const float down = QVector3D::dotProduct(normal, m_pose.down);
        const float right = QVector3D::dotProduct(normal, m_pose.right);
        // Edges are blurred over one pixel, which spans more of the surface near the rim.
        const float sharpness = m_pixelRadius * (0.35F + 0.65F * normal.z());
        QVector3D paint = m_color;
        if (m_look.striped)
            paint = blend(paint, m_ivory, unit((std::abs(down) - stripeHalfWidth) * sharpness + 0.5F));

        const float spot = unit((spotRadius - std::sqrt(right * right + down * down)) * sharpness + 0.5F);
        if (spot == 0)
            return paint;
        // Seen from the back end of `front`, the ball's right axis runs the other way, so the sign
        // is turned to keep the digits from being mirrored.
        const float across = QVector3D::dotProduct(normal, m_pose.front) < 0 ? -right : right;
        const float ink = inkAt(m_number, across / spotRadius, down / spotRadius);
        return blend(paint, m_ivory * (1 - 0.94F * ink), spot);
    }

    float glossAt(QVector3D normal, float facing) const
    {
        if (!m_pose.lit)
            return 0;
        const float x = normal.x() - m_shine.x();
        const float y = normal.y() - m_shine.y();
        const float spot = unit(1 - (x * x + y * y) / (shineRadius * shineRadius));
        const float broad = facing * facing * facing * facing;
        // This is `facing` to the twelfth power, which fades fast: at 0.9 about 0.28 of the sheen
        // is left.
        const float sheen = (m_look.number == 0 ? 0.2F : 0.08F) * broad * broad * broad;
        return unit(sheen + 1.05F * spot * spot * spot);
    }

    const BallLook& m_look;
    const Sphere::Pose& m_pose;
    const QImage& m_number;
    float m_pixelRadius;
    // It has to stay declared before `m_lamp`, whose initialiser reads it.
    QVector3D m_shine;
    QVector3D m_lamp;
    QVector3D m_color = channelsOf(m_look.color);
    QVector3D m_ivory = channelsOf(ballIvory);
};

} // namespace

Sphere::Sphere(Clip& parent, const BallLook& look, double radius)
    : Clip(parent)
    , m_look(look)
{
    // Qt does not call `paint` on an item that has this flag set.
    setFlag(ItemHasNoContents, false);
    setTellsChanges();
    setBox(centredBox(2 * radius, 2 * radius));
}

void Sphere::setPose(const Pose& pose)
{
    // The new pose is stored either way; an equal one keeps the shaded image.
    if (std::exchange(m_pose, pose) == pose)
        return;
    m_shadedDisc = {};
    stage().flats().lookChanged(*this);
    update();
}

void Sphere::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (stage().flats().isDrawnFlat(*this))
        return;
    const double pixelRatio = painter->device()->devicePixelRatio();
    const QRectF disc =
        (painter->worldTransform() * QTransform::fromScale(pixelRatio, pixelRatio)).mapRect(box());
    if (disc.isEmpty())
        return;
    if (std::exchange(m_shadedDisc, disc) != disc)
        shade(disc);
    // The image is already in device pixels, so the transform only undoes the pixel ratio and the
    // pixels land one to one.
    painter->setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
    painter->drawImage(disc.toAlignedRect().topLeft(), m_raster);
}

void Sphere::prepareNumber(double pixelRadius)
{
    // Somewhat finer than the screen, and in steps, so that a zoom seldom asks for another.
    constexpr int step = 16;
    // Radii from 11 to 21 all give 32 pixels, and 22 gives 48. The size is at least 16, so it
    // never matches the width of 0 that an unmade image has.
    const int size = step * (1 + static_cast<int>(pixelRadius * 1.5 / step));
    if (m_look.number == 0 || m_number.width() == size)
        return;
    m_number = QImage(size, size, QImage::Format_Alpha8);
    m_number.fill(0);
    QPainter painter(&m_number);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size);
    drawCentredText(painter, {0.5, 0.5}, QString::number(m_look.number), m_look.number > 9 ? 0.66 : 0.8,
                    Qt::black);
    // A rolling 6 and 9 are told apart by a bar.
    if (m_look.number == 6 || m_look.number == 9)
        painter.fillRect(QRectF(0.34, 0.84, 0.32, 0.06), Qt::black);
}

void Sphere::shade(const QRectF& disc)
{
    const QRect pixels = disc.toAlignedRect();
    if (m_raster.size() != pixels.size())
        m_raster = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    const auto radius = static_cast<float>(disc.width() / 2);
    prepareNumber(radius);

    const Shader shader(m_look, m_pose, m_number, radius);
    // The disc is not rounded to whole pixels, so this offset carries the fraction by which the
    // ball lies between them.
    const QVector3D firstPixel(pixels.topLeft() + QPointF(0.5, 0.5) - disc.center());
    for (int row = 0; row < pixels.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_raster.scanLine(row));
        const float y = (firstPixel.y() + static_cast<float>(row)) / radius;
        for (int column = 0; column < pixels.width(); ++column) {
            const float x = (firstPixel.x() + static_cast<float>(column)) / radius;
            const float offCentre = x * x + y * y;
            // Near the rim, (1 - r²) / 2 is close to 1 - r, so this is the distance to the edge in
            // pixels plus a half. The edge itself gets half cover, and half a pixel further in it
            // is practically full.
            const float cover = 255 * unit((1 - offCentre) * radius / 2 + 0.5F);
            if (cover == 0) {
                line[column] = 0;
                continue;
            }
            const QVector3D color = shader.colorAt({x, y, std::sqrt(unit(1 - offCentre))});
            // The format is premultiplied, so each channel is scaled by the cover as well.
            const auto level = [cover](float channel) { return static_cast<int>(unit(channel) * cover); };
            line[column] = qRgba(level(color.x()), level(color.y()), level(color.z()), level(1));
        }
    }
}

} // namespace brix
