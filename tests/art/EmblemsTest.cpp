#include "art/Emblems.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace brix {
namespace {

constexpr int side = 240;
/// Between the emblem and the edges of the picture that holds it.
constexpr int margin = 30;
constexpr int pictureSide = side + 2 * margin;
/// Off the grid of pixels, as a picture's box mostly is.
constexpr double middle = pictureSide / 2.0 + 0.37;

/// The rows from `top` of a picture that holds the emblem, drawn on a picture of their own as a band is.
QImage rowsOf(EmblemKind kind, int top, int rows, double pixelRatio = 1)
{
    QImage image(QSize(pictureSide, rows) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(middle, middle - top);
    drawEmblem(painter, kind, {}, side);
    return image;
}

/// The light at a share of the radius out along a direction, in the picture's own pixels.
int alphaAt(const QImage& picture, double degrees, double share, double pixelRatio = 1)
{
    const double angle = degrees * std::numbers::pi / 180;
    const QPointF at =
        QPointF(middle, middle) + share * side / 2 * QPointF(std::cos(angle), -std::sin(angle));
    return qAlpha(picture.pixel((at * pixelRatio).toPoint()));
}

TEST(Emblems, RaysShineAlongTheirBeamsAndAreTheSameDrawnInBandsOrAtTwiceTheResolution)
{
    const QImage whole = rowsOf(EmblemKind::Rays, 0, pictureSide);
    // Along a wide beam and a narrow one the light fades outwards; between them and beyond it is dark.
    for (const double beam : {0.0, 15.0, 195.0}) {
        EXPECT_GT(alphaAt(whole, beam, 0.75), alphaAt(whole, beam, 0.95)) << beam;
        EXPECT_GT(alphaAt(whole, beam, 0.75), 40) << beam;
        EXPECT_EQ(alphaAt(whole, beam, 1.1), 0) << beam;
        EXPECT_LE(alphaAt(whole, beam, 0.995), 4) << beam << ": a beam's end shows at the edge";
    }
    EXPECT_LT(alphaAt(whole, 7.5, 0.8), 8);

    int worst = 0;
    for (int top = 0; top < pictureSide; top += 37) {
        const int rows = std::min(37, pictureSide - top);
        const QImage band = rowsOf(EmblemKind::Rays, top, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < pictureSide; ++x)
                worst = std::max(worst, std::abs(qAlpha(band.pixel(x, y)) - qAlpha(whole.pixel(x, top + y))));
        }
    }
    EXPECT_LE(worst, 2) << "a band differs from the whole";

    const QImage sharp = rowsOf(EmblemKind::Rays, 0, pictureSide, 2);
    for (const double beam : {0.0, 15.0, 195.0}) {
        EXPECT_NEAR(alphaAt(sharp, beam, 0.75, 2), alphaAt(whole, beam, 0.75), 12) << beam;
        EXPECT_EQ(alphaAt(sharp, beam, 1.1, 2), 0) << beam;
    }
}

} // namespace
} // namespace brix
