#pragma once

#include <QPainter>

// The two controls that a shot is played with, about the origin. The lessons show them too.

namespace brix {

/// The cue ball with its cross lines.
void drawSpinBall(QPainter& painter, double radius);
/// The red spot where the cue will hit it.
void drawSpinMark(QPainter& painter, QPointF centre, double radius);
void drawPowerButton(QPainter& painter, double radius);

} // namespace brix
