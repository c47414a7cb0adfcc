#pragma once

#include "engine/sim/Guide.h"
#include "stage/Picture.h"

namespace brix {

/// The aiming guide.
class GuideView final : public Canvas {
public:
    explicit GuideView(Clip& parent);

    void mirror(const GuideDrawing& drawing);

private:
    void draw(QPainter& painter) const;

    GuideDrawing m_drawing;
};

} // namespace brix
