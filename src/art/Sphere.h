#pragma once

#include "art/Balls.h"

#include <QVector3D>

namespace brix {

/// A ball in play, about its origin. It is shaded pixel by pixel for the very spot that it lies on, so it
/// stays sharp however slowly it rolls, and its stripe and numbers turn with it.
class Sphere final : public Clip {
public:
    struct Pose {
        /// Where the lamp is mirrored, in radii from the centre.
        QPointF shine;
        bool lit = true;
        /// The ball's own axes: x to the right, y down the screen, z towards the viewer. The numbers lie at
        /// both ends of `front`, and the stripe runs around `down`.
        QVector3D right{1, 0, 0};
        QVector3D down{0, 1, 0};
        QVector3D front{0, 0, 1};

        bool operator==(const Pose&) const = default;
    };

    Sphere(Clip& parent, const BallLook& look, double radius);

    void setPose(const Pose& pose);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void prepareNumber(double pixelRadius);
    void shade(const QRectF& disc);

    BallLook m_look;
    Pose m_pose;
    /// How much ink the number has at each point of its spot.
    QImage m_number;
    QImage m_raster;
    /// The device pixels that the raster was shaded for; empty when it is out of date.
    QRectF m_shadedDisc;
};

} // namespace brix
