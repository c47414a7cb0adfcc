#include "ui/widget/TablePicture.h"

#include "art/Paint.h"
#include "art/PoolThread.h"
#include "engine/sim/TableGeometry.h"

namespace brix {

TableShape tableShape(SimType type)
{
    const TableGeometry& table = tableGeometry(type);
    TableShape shape{.playingArea = {toPoint(playingArea.topLeft), toPoint(playingArea.bottomRight)},
                     .jawRadius = table.jaws.front().radius};
    for (const auto& [from, to] : table.cushions)
        shape.cushions.emplace_back(toPoint(from), toPoint(to));
    for (const auto& [centre, radius] : table.pockets)
        shape.pockets.push_back({toPoint(centre), radius});

    if (type == SimType::Snooker) {
        shape.baulkX = snookerD.centre.x;
        shape.dRadius = snookerD.radius;
        for (const BallColor color : snookerColors)
            shape.spots.push_back(toPoint(snookerSpot(color)));
    } else {
        shape.baulkX = poolBreakArea.bottomRight.x;
        shape.spots = {{shape.baulkX, 0}};
    }
    return shape;
}

TablePicture::TablePicture(Clip& parent, SimType type, int themeId, double width)
    : Picture(parent, {})
    , m_family(type == SimType::Snooker ? ClothFamily::Snooker : ClothFamily::Pool)
    , m_shape(tableShape(type))
    , m_themeId(themeId)
{
    const QRectF outline = m_shape.outline();
    setBox(centredBox(width, width * outline.height() / outline.width()));
    setOverhang(shadowReach * tableScale());
    showTheme();
}

void TablePicture::setTheme(int themeId)
{
    if (std::exchange(m_themeId, themeId) != themeId)
        showTheme();
}

const TableDesign& TablePicture::design() const
{
    return tableDesign(m_family, m_themeId);
}

void TablePicture::showTheme()
{
    // A table is many large fills, and each band of one would draw them all again: it is drawn whole on
    // another thread, from what it holds by value, as the picture may be gone before it is done.
    setDrawingAside(
        [shape = m_shape, design = &design(), scale = tableScale()](QPainter& painter) {
            painter.scale(scale, scale);
            drawOnPoolThread([&] { drawTable(painter, shape, *design); });
        },
        QString("table %1 %2").arg(static_cast<int>(m_family)).arg(m_themeId));
}

} // namespace brix
