#include "play/table/GuideView.h"

#include "art/Palette.h"
#include "engine/sim/Const.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

constexpr double lineWidth = 2;
/// A dark edge keeps the lines readable on a cloth of their own colour.
constexpr double edgeWidth = 4;
constexpr QColor edgeColor = rgb(0x000000, 0.22);
constexpr QColor guideGrey = rgb(0xeeeeee);
constexpr double stripLength = 48;

QColor colorOf(GuideDrawing::Pen pen)
{
    switch (pen) {
    case GuideDrawing::Pen::Legal: return rgb(0xffffff);
    case GuideDrawing::Pen::Illegal: return rgb(0xff0000);
    case GuideDrawing::Pen::Cushion: break;
    }
    return guideGrey;
}

void drawLines(QPainter& painter, const GuideDrawing& drawing, const QColor& bankColor, const QColor& color,
               double width)
{
    const auto drawSegment = [&](const Segment& line) {
        if (line.from != line.to)
            painter.drawLine(toPoint(line.from), toPoint(line.to));
    };
    painter.setPen(QPen(bankColor, width, Qt::SolidLine, Qt::FlatCap));
    std::ranges::for_each(drawing.bankLegs, drawSegment);

    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    for (const auto& line : {drawing.approach, drawing.deflection}) {
        if (line)
            drawSegment(*line);
    }
    if (drawing.ghost)
        painter.drawEllipse(toPoint(drawing.ghost->centre), drawing.ghost->radius, drawing.ghost->radius);
}

} // namespace

GuideView::GuideView(Clip& parent)
    : Canvas(parent, centredBox(Const::skinWidth, Const::skinHeight),
             [this](QPainter& painter) { draw(painter); })
{}

void GuideView::mirror(const GuideDrawing& drawing)
{
    if (drawing == m_drawing)
        return;
    repaintDrawing();
    m_drawing = drawing;
    repaintDrawing();
}

void GuideView::draw(QPainter& painter) const
{
    drawLines(painter, m_drawing, edgeColor, edgeColor, edgeWidth);
    drawLines(painter, m_drawing, guideGrey, colorOf(m_drawing.pen), lineWidth);
    if (const auto& wedge = m_drawing.wedge) {
        painter.setPen(QPen(guideGrey, 1));
        painter.setBrush(guideGrey);
        painter.drawConvexPolygon(
            QPolygonF{toPoint((*wedge)[0]), toPoint((*wedge)[1]), toPoint((*wedge)[2])});
    }
}

void GuideView::repaintDrawing() const
{
    constexpr double reach = edgeWidth / 2;
    for (const Segment& leg : m_drawing.bankLegs)
        repaintAlong(leg, reach);
    for (const auto& line : {m_drawing.approach, m_drawing.deflection}) {
        if (line)
            repaintAlong(*line, reach);
    }
    if (const auto& ghost = m_drawing.ghost)
        repaintAlong({ghost->centre, ghost->centre}, ghost->radius + reach);
    if (m_drawing.wedge) {
        const auto [tip, left, right] = *m_drawing.wedge;
        repaintAlong({(left + right) / 2, tip}, distance(left, right) / 2 + reach);
    }
}

void GuideView::repaintAlong(Segment line, double reach) const
{
    // Through the scene, since an item's own `update` would join the strips into one rectangle.
    const int strips = 1 + static_cast<int>(distance(line.from, line.to) / stripLength);
    const Vec2 step = (line.to - line.from) / strips;
    for (int strip = 0; strip < strips; ++strip) {
        const Vec2 start = line.from + step * strip;
        const QRectF area = QRectF(toPoint(start), toPoint(start + step)).normalized();
        scene()->update(mapRectToScene(area.adjusted(-reach, -reach, reach, reach)));
    }
}

} // namespace brix
