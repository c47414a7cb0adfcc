#pragma once

#include "engine/sim/Guide.h"
#include "stage/Band.h"
#include "stage/Picture.h"

namespace brix {

/// The aiming guide. Each line is a band of its own, so that moving the aim repaints the lines and not the
/// box around them.
class GuideView final : public Clip {
public:
    explicit GuideView(Clip& parent);

    void mirror(const GuideDrawing& drawing);

private:
    struct Line {
        Band* band;
        QColor color;
    };

    void drawMarks(QPainter& painter) const;

    GuideDrawing m_drawing;
    Clip& m_lineLayer;
    std::vector<Line> m_lines;
    /// The ghost ball and the wedge, above the lines.
    Canvas& m_marks;
};

} // namespace brix
