#pragma once

#include "engine/sim/Guide.h"
#include "stage/Picture.h"

namespace brix {

/// The aiming guide. Its lines span the table, so it repaints only narrow strips along them.
class GuideView final : public Canvas {
public:
    explicit GuideView(Clip& parent);

    void mirror(const GuideDrawing& drawing);

private:
    void draw(QPainter& painter) const;
    void repaintDrawing() const;
    void repaintAlong(Segment line, double reach) const;

    GuideDrawing m_drawing;
};

} // namespace brix
