#pragma once

#include "engine/sim/Guide.h"
#include "stage/Band.h"
#include "stage/Picture.h"

namespace brix {

/// The aiming guide. Each line and the wedge is a band of its own, so that moving the aim repaints them and
/// not the box around them.
class GuideView final : public Clip {
public:
    explicit GuideView(Clip& parent);

    void mirror(const GuideDrawing& drawing);

private:
    struct Line {
        Band* band;
        QColor color;
    };

    void drawGhost(QPainter& painter) const;
    void drawWedge(QPainter& painter) const;

    GuideDrawing m_drawing;
    Clip& m_lineLayer;
    std::vector<Line> m_lines;
    /// Above the lines, the wedge above the ghost ball.
    Canvas& m_ghost;
    Band& m_wedge;
};

} // namespace brix
