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

    /// A cut across a line, as many device pixels tall as its dark edge at a scale.
    struct Section {
        QColor color;
        double pixelsPerUnit;
        QImage image;
    };

    void drawLine(QPainter& painter, const Segment& segment, const QColor& color) const;
    void showGhost(double radius, const QColor& color, QPointF centre);
    void drawWedge(QPainter& painter) const;

    GuideDrawing m_drawing;
    Clip& m_lineLayer;
    std::vector<Line> m_lines;
    mutable std::vector<Section> m_sections;
    /// Above the lines, the wedge above the ghost ball.
    Picture& m_ghost;
    std::optional<std::pair<double, QRgb>> m_ghostLook;
    Band& m_wedge;
};

} // namespace brix
