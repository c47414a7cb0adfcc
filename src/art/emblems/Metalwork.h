#pragma once

#include "art/Metal.h"

#include <QPainter>

// What emblems and badges are made of. Each is drawn in a square of `emblemSize` about the origin.

namespace brix {

inline constexpr double emblemSize = 100;

/// Draws SVG elements that may name the metal's tones, LIGHT, BODY and DARK, and two fills made of them:
/// FLAT, lit from above, and ROUND, like a turned column.
void drawMetalwork(QPainter& painter, const Metal& metal, QString elements);
/// The elements and their mirror image.
QString mirrored(const QString& elements);
/// Three tones of a colour, for enamel, ribbon and stones.
Metal enamel(unsigned color);

void drawFacetedStar(QPainter& painter, const Metal& metal, QPointF centre, double radius);
void drawJewel(QPainter& painter, unsigned color, QPointF centre, double radius);
void drawLaurel(QPainter& painter, const Metal& metal);
void drawCrown(QPainter& painter, QPointF centre, double size);
void drawRays(QPainter& painter);

/// `title` runs from 1 to 8.
void drawTitleBadge(QPainter& painter, int title);

} // namespace brix
