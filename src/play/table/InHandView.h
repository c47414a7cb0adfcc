#pragma once

#include "engine/sim/BallWhite.h"
#include "stage/Picture.h"

namespace brix {

/// The hand that holds the cue ball, and the area where the ball may be put down.
class InHandView final : public Picture {
public:
    /// The area is marked on `cloth`, which lies beneath the balls.
    InHandView(Clip& parent, Clip& cloth, double ballRadius);

    void mirror(const BallWhite& cueBall, PlaceArea area);

private:
    void draw(QPainter& painter) override;

    Clip& m_cloth;
    double m_ballRadius;
    PlaceArea m_area = PlaceArea::None;
};

} // namespace brix
