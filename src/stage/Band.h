#pragma once

#include "stage/Clip.h"

#include <QLineF>
#include <QPainter>

#include <utility>
#include <vector>

namespace brix {

/// Shows something long and thin, such as a cue or a line, as upright pieces along it. When it turns or
/// moves, only a band about its old and its new place is repainted, never the box around it: a turned
/// rectangle would be repainted by the upright one around it, and a long one lies across half the table.
///
/// The pieces paint the pixels of their own slices across the line, so that they join without a seam: in a
/// paint of the window or of a flat raster, with one drawing clipped to them all.
class Band final : public Clip {
public:
    /// Paints, in the parent's units, what lies along the line. `part` is the stretch of the line to be
    /// shown: all of it, or where one piece paints alone, the piece's with a margin at each end. A drawing
    /// may keep to it, or paint the whole and be clipped.
    using Drawing = std::function<void(QPainter& painter, const QLineF& part)>;

    Band(Clip& parent, Drawing draw);

    /// Lays the band along the line, reaching no farther than `reach` from it. Repaints only if it moved.
    void lay(const QLineF& line, double reach);
    /// Repaints all of it, after a change to what it draws.
    void redraw();

private:
    class Piece;

    /// Where the piece paints: its box, but for what lies past the cuts on either side.
    QRectF sliceOf(std::size_t index) const;
    void paintPiece(QPainter& painter, std::size_t index) const;
    void draw(QPainter& painter, const QLineF& part) const;

    Drawing m_draw;
    QLineF m_line;
    double m_reach = 0;
    /// Where the slices meet, along the axis that the line runs closest to.
    std::vector<double> m_cuts;
    bool m_acrossX = true;
    std::vector<Piece*> m_pieces;
    /// The paint that last drew all the pieces, and with what.
    mutable std::pair<int, const QPainter*> m_drawnIn{0, nullptr};
};

} // namespace brix
