#include "play/table/TableSkin.h"

#include "art/Paint.h"
#include "stage/Stage.h"

namespace brix {
namespace {

constexpr double flashRadius = 22;
constexpr double flashSeconds = 0.7;
/// The flash runs from the middle pockets to the ends of the table.
constexpr double flashPixelsPerSecond = 1400;

} // namespace

TableSkin::TableSkin(Clip& parent, SimType type)
    : Clip(parent)
    , m_type(type)
    , m_picture(add<TablePicture>("skin", type, 0, tableShape(type).outline().width()))
{
    // The cloth and cushions hide all beneath them; the rails' corners are rounded. Two units in from the
    // edge are left for the smoothing of the cloth's edge, the raster's snap to whole pixels and its stretch
    // while it is made for another scale.
    m_picture.setOpaqueWithin(tableShape(type).bed().adjusted(2, 2, -2, -2));
    // As a game opens, the table zooms in for a second: too fast for its grain to be looked at closely.
    m_picture.setCoarseWhileScaling();
}

void TableSkin::setTheme(int themeId)
{
    m_picture.setTheme(themeId);
}

void TableSkin::celebrate()
{
    const TableDesign& design = m_picture.design();
    if (design.sight != Sight::Gem && design.sight != Sight::Lamp)
        return;
    const auto drawFlash = [color = design.accent](QPainter& painter) {
        drawGlow(painter, {}, flashRadius, color);
        drawGlow(painter, {}, flashRadius * 0.45, Qt::white);
    };
    m_flashes.removeParts();
    for (const QPointF sight : tableShape(m_type).sights()) {
        Picture& flash = m_flashes.add<Picture>({}, centredBox(2 * flashRadius, 2 * flashRadius), drawFlash,
                                                "flash " + design.accent.name());
        flash.setPos(sight);
        flash.setOpacity(0);
        flash.tween(flashSeconds)
            .delay(std::abs(sight.x()) / flashPixelsPerSecond)
            .each([&flash](double progress) { flash.setOpacity(1 - std::abs(2 * progress - 1)); })
            .then([&flash] { flash.remove(); });
    }
}

} // namespace brix
