#pragma once

#include "stage/Picture.h"

namespace brix {

struct BallLook {
    QColor color;
    /// 0 for a ball without one.
    int number = 0;
    bool striped = false;
};

/// By its points: 0 the cue ball, 1 red, ... 7 black.
BallLook snookerBall(int value);
/// By its number: 0 the cue ball, 1 to 15.
BallLook poolBall(int number);

/// The ivory of the cue ball, of a striped ball's caps and of the number's disc.
inline constexpr QColor ballIvory{0xf8, 0xf4, 0xe8};

void drawBallShadow(QPainter& painter, QPointF centre, double radius);
/// The shading and the highlight that turn a flat disc into a sphere.
void drawBallLight(QPainter& painter, QPointF centre, double radius);
/// A ball at rest with its number upright, without its shadow.
void drawBall(QPainter& painter, const BallLook& look, QPointF centre, double radius);

/// A ball at rest with its shadow, about its origin.
class BallPicture final : public Picture {
public:
    BallPicture(Clip& parent, const BallLook& look, double radius);

    void setLook(const BallLook& look);
};

} // namespace brix
