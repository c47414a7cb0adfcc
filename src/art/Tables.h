#pragma once

#include "art/TableDesigns.h"

#include <QLineF>

#include <vector>

namespace brix {

/// The measures of a table, about the middle of its playing area.
struct TableShape {
    struct Pocket {
        QPointF centre;
        double radius = 0;
    };

    /// Between the cushion faces.
    QRectF playingArea;
    /// A cushion is twice as thick.
    double jawRadius = 0;
    /// The straight part of each face, running towards greater x or y.
    std::vector<QLineF> cushions;
    std::vector<Pocket> pockets;
    /// The baulk line or head string.
    double baulkX = 0;
    /// 0 for a table without a D.
    double dRadius = 0;
    std::vector<QPointF> spots;

    /// All of the cloth, the cushions included.
    QRectF bed() const;
    double railWidth() const;
    /// The outer edge of the rails.
    QRectF outline() const;
    /// The marks along the rails.
    std::vector<QPointF> sights() const;
};

/// An empty table, with a shadow that reaches `shadowReach` beyond its outline.
void drawTable(QPainter& painter, const TableShape& shape, const TableDesign& design);

} // namespace brix
