/*
 * Paints two overview pictures straight onto images, without starting a game. `sheet` makes the
 * image and its painter and hands the painter to one of the drawing functions, which lay their
 * pictures out in a grid; `gallery` passes each finished image to the tour to be saved.
 */
#include "Chapters.h"
#include "art/Cues.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/emblems/Metalwork.h"
#include "catalog/ShopConfig.h"

namespace brix::tour {
namespace {

QImage sheet(QSize size, const DrawFunction& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::panelTop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

void drawAllCues(QPainter& painter)
{
    constexpr int rows = 32;
    painter.setFont(gameFont(13));
    painter.setPen(palette::text);
    // The loop runs up to `cueCount` itself, because place 0 is taken by cue 0 and order n is
    // drawn at place n + 1.
    for (int place = 0; place <= ShopConfig::cueCount; ++place) {
        const CueRow& cue =
            place == 0 ? ShopConfig::getCueDefine(0) : *ShopConfig::getCueDefineByOrder(place - 1);
        painter.resetTransform();
        // Counts from the corner, so the reset above must come first or the offsets would add up.
        // Place 33 is column 1, row 1, at x 500 and y 72.
        painter.translate(20 + place / rows * 480, 34 + place % rows * 38);
        painter.drawText(0, -9, cue.name.in(Language::English));
        drawCue(painter, cue.id);
    }
}

void drawAllEmblems(QPainter& painter)
{
    for (int kind = 0; kind <= static_cast<int>(EmblemKind::Portrait); ++kind)
        drawEmblem(painter, static_cast<EmblemKind>(kind), QPoint(70 + kind % 8 * 140, 70 + kind / 8 * 140),
                   120);
    painter.translate(70, 490);
    for (int title = 1; title <= TitleBadge::highestTitle; ++title) {
        drawTitleBadge(painter, title);
        painter.translate(140, 0);
    }
}

} // namespace

void gallery(const Tour& tour)
{
    tour.save(sheet({1920, 1240}, drawAllCues), "AllCues");
    tour.save(sheet({1120, 560}, drawAllEmblems), "AllEmblems");
}

} // namespace brix::tour
