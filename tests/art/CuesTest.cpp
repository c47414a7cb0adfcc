/*
 * Paints cues onto transparent pictures and compares them whole, so a single differing pixel makes
 * two cues different.
 */
#include "art/Cues.h"

#include "catalog/ShopConfig.h"

#include <gtest/gtest.h>

namespace brix {
namespace {

QImage pictureOf(int cueId)
{
    QImage image(QSizeF(cueArtLength, cueArtWidth).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Puts the origin at the middle of the left edge, so the cue fits the picture.
    painter.translate(0, cueArtWidth / 2);
    drawCue(painter, cueId);
    return image;
}

TEST(Cues, EveryCueInTheShopHasArtOfItsOwnAndAnyOtherLooksLikeTheDefault)
{
    // Starts with the default, so a shop cue that falls back to it fails as well.
    QList<QImage> seen{pictureOf(0)};
    for (int position = 0; position < ShopConfig::cueCount; ++position) {
        const int id = ShopConfig::getCueDefineByOrder(position)->id;
        const QImage picture = pictureOf(id);
        EXPECT_FALSE(seen.contains(picture)) << "cue " << id;
        seen.append(picture);
    }
    for (const int unknown : {-1, ShopConfig::cueCount + 1})
        EXPECT_TRUE(pictureOf(unknown) == seen.front()) << "cue " << unknown;
}

} // namespace
} // namespace brix
