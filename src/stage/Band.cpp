#include "stage/Band.h"

#include "stage/Stage.h"

#include <QRegion>

#include <cmath>
#include <optional>
#include <utility>

namespace brix {
namespace {

/// Shorter pieces hug a line more closely, but each is one more rectangle to repaint and one more drawing to
/// set up, which for a turned picture costs about as much as the pixels of a short piece.
constexpr double shortestPiece = 96;
/// Room for the rounding of a smooth edge.
constexpr double margin = 1;

} // namespace

class Band::Piece final : public Clip {
public:
    Piece(Band& band, std::size_t index)
        : Clip(band)
        , m_band(band)
        , m_index(index)
    {
        setFlag(ItemHasNoContents, false);
        setTellsChanges();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!stage().flats().isDrawnFlat(*this))
            m_band.paintPiece(*painter, m_index);
    }

private:
    Band& m_band;
    std::size_t m_index;
};

Band::Band(Clip& parent, Drawing draw)
    : Clip(parent)
    , m_draw(std::move(draw))
{}

void Band::lay(const QLineF& line, double reach)
{
    if (line == m_line && reach == m_reach && !m_pieces.empty())
        return;
    m_line = line;
    m_reach = reach;
    stage().flats().lookChanged(*this);

    const double length = line.length();
    const auto count =
        static_cast<std::size_t>(std::max(1.0, std::ceil(length / std::max(shortestPiece, 3 * reach))));
    m_acrossX = std::abs(line.dx()) >= std::abs(line.dy());
    const double start = m_acrossX ? line.x1() : line.y1();
    const double run = m_acrossX ? line.dx() : line.dy();
    // Across the axis, a slanted band is wider than it is thick.
    const double across = length > 0 ? reach * length / std::abs(run) : reach;

    m_cuts.clear();
    for (std::size_t cut = 1; cut < count; ++cut)
        m_cuts.push_back(start + run * static_cast<double>(cut) / static_cast<double>(count));

    while (m_pieces.size() > count) {
        m_pieces.back()->remove();
        m_pieces.pop_back();
    }
    while (m_pieces.size() < count)
        m_pieces.push_back(new Piece(*this, m_pieces.size()));

    for (std::size_t index = 0; index < count; ++index) {
        const QPointF from = line.pointAt(static_cast<double>(index) / static_cast<double>(count));
        const QPointF to = line.pointAt(static_cast<double>(index + 1) / static_cast<double>(count));
        const double alongReach = reach + margin;
        const double acrossReach = across + margin;
        const QRectF box = QRectF(from, to).normalized().adjusted(
            -(m_acrossX ? alongReach : acrossReach), -(m_acrossX ? acrossReach : alongReach),
            m_acrossX ? alongReach : acrossReach, m_acrossX ? acrossReach : alongReach);
        Piece& piece = *m_pieces[index];
        if (piece.box() != box)
            piece.setBox(box);
        else
            piece.update();
    }
}

void Band::redraw()
{
    stage().flats().lookChanged(*this);
    for (Piece* piece : m_pieces)
        piece->update();
}

QRectF Band::sliceOf(std::size_t index) const
{
    QRectF slice = m_pieces[index]->box();
    std::optional<double> before = index > 0 ? std::optional(m_cuts[index - 1]) : std::nullopt;
    std::optional<double> after = index < m_cuts.size() ? std::optional(m_cuts[index]) : std::nullopt;
    const double run = m_acrossX ? m_line.dx() : m_line.dy();
    if (run < 0)
        std::swap(before, after);
    if (before)
        (m_acrossX ? slice.setLeft(*before) : slice.setTop(*before));
    if (after)
        (m_acrossX ? slice.setRight(*after) : slice.setBottom(*after));
    return slice;
}

void Band::paintPiece(QPainter& painter, std::size_t index) const
{
    // The first piece that a paint reaches draws them all, clipped to their slices together: setting up
    // the drawing of a turned picture costs about as much as the pixels of a short piece. Qt has clipped
    // the paint to what it repaints already.
    const QTransform world = painter.worldTransform();
    if (const int pass = stage().pass(); pass != 0 && world.type() <= QTransform::TxScale) {
        const std::pair<int, const QPainter*> drawing(pass, &painter);
        if (std::exchange(m_drawnIn, drawing) == drawing)
            return;
        QRegion slices;
        for (std::size_t each = 0; each < m_pieces.size(); ++each) {
            // Rounded edge by edge, as Qt rounds a clip, so that slices that meet share their edge.
            const QRectF placed = world.mapRect(sliceOf(each));
            const QPoint from(qRound(placed.left()), qRound(placed.top()));
            const QPoint to(qRound(placed.right()), qRound(placed.bottom()));
            slices += QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
        }
        painter.save();
        painter.resetTransform();
        painter.setClipRegion(slices, Qt::IntersectClip);
        painter.setWorldTransform(world);
        draw(painter, m_line);
        painter.restore();
        return;
    }

    const double count = static_cast<double>(m_pieces.size());
    const double stretch = (m_reach + margin) / std::max(m_line.length(), 1e-9);
    const QLineF part(m_line.pointAt(std::max(0.0, static_cast<double>(index) / count - stretch)),
                      m_line.pointAt(std::min(1.0, static_cast<double>(index + 1) / count + stretch)));
    painter.save();
    painter.setClipRect(sliceOf(index), Qt::IntersectClip);
    draw(painter, part);
    painter.restore();
}

void Band::draw(QPainter& painter, const QLineF& part) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    m_draw(painter, part);
}

} // namespace brix
