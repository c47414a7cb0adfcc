#include "ui/widget/TablePicture.h"

#include "art/Paint.h"
#include "engine/sim/TableGeometry.h"

#include <QSemaphore>
#include <QThreadPool>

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
}

void TablePicture::setTheme(int themeId)
{
    if (std::exchange(m_themeId, themeId) != themeId)
        redraw();
}

const TableDesign& TablePicture::design() const
{
    return tableDesign(m_family, m_themeId);
}

void TablePicture::draw(QPainter& painter)
{
    painter.scale(tableScale(), tableScale());
    // Qt shares every small fill out to its thread pool, which costs more than the fill, unless it is
    // already on one of the pool's threads.
    QSemaphore drawn;
    QThreadPool::globalInstance()->start([&] {
        drawTable(painter, m_shape, design());
        drawn.release();
    });
    drawn.acquire();
}

} // namespace brix
