#pragma once

#include "art/Palette.h"

#include <QFont>
#include <QPainter>

// The strokes that all of the game's art is made of. The light comes from above.

namespace brix {

QLinearGradient verticalGradient(const QRectF& area, const QColor& top, const QColor& bottom);
QLinearGradient verticalGradient(const QRectF& area, const QGradientStops& stops);
QLinearGradient horizontalGradient(const QRectF& area, const QGradientStops& stops);
QRadialGradient radialGradient(QPointF centre, double radius, const QGradientStops& stops);
/// `from` when `share` is 0, `to` when it is 1.
QColor mixed(const QColor& from, const QColor& to, double share);
/// A pen with round ends and corners.
QPen roundPen(const QBrush& brush, double width);

void fillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush);
/// The line lies inside the area.
void strokeRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush, double width);
void fillCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush);
void strokeCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush, double width);

/// How far `drawShadow` reaches beyond its area.
inline constexpr double shadowReach = 18;
void drawShadow(QPainter& painter, const QRectF& area, double radius);
/// Light that fades from `color` in the middle to nothing at `radius`.
void drawGlow(QPainter& painter, QPointF centre, double radius, const QColor& color);

/// Inter, with Noto Sans CJK SC for Chinese, `size` stage units high.
QFont gameFont(double size, bool bold = false);
/// One line about `centre`, for the lettering of a picture. Words that the player reads go in a `Label`.
void drawCentredText(QPainter& painter, QPointF centre, const QString& text, double size,
                     const QColor& color);

/// Draws SVG elements, such as "<path d='...' fill='#fff'/>", in the painter's own units.
void drawSvg(QPainter& painter, const QString& elements);

} // namespace brix
