#pragma once

#include "art/Tables.h"
#include "engine/physics/Vec2.h"
#include "engine/sim/SimType.h"
#include "stage/Picture.h"

namespace brix {

constexpr QPointF toPoint(Vec2 point)
{
    return {point.x, point.y};
}

/// The measures that the game is played by, as the painter needs them.
TableShape tableShape(SimType type);

/// An empty table in a theme, about its origin: `width` across its rails and about 0.53 of that high.
/// Theme 0, and any that is unknown, is the default cloth.
class TablePicture final : public Picture {
public:
    TablePicture(Clip& parent, SimType type, int themeId, double width);

    int themeId() const { return m_themeId; }
    void setTheme(int themeId);
    const TableDesign& design() const;
    /// The clip's units per table pixel, for putting balls on it.
    double tableScale() const { return box().width() / m_shape.outline().width(); }

private:
    void showTheme();

    ClothFamily m_family;
    TableShape m_shape;
    int m_themeId;
};

} // namespace brix
