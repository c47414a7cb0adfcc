#include "play/table/GuideView.h"

#include "art/Paint.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

constexpr double lineWidth = 2;
/// A dark edge keeps the lines readable on a cloth of their own colour.
constexpr double edgeWidth = 4;
constexpr QColor edgeColor = rgb(0x000000, 0.22);
constexpr QColor guideGrey = rgb(0xeeeeee);

QColor colorOf(GuideDrawing::Pen pen)
{
    switch (pen) {
    case GuideDrawing::Pen::Legal: return rgb(0xffffff);
    case GuideDrawing::Pen::Illegal: return rgb(0xff0000);
    case GuideDrawing::Pen::Cushion: break;
    }
    return guideGrey;
}

/// A cut across a line and its dark edge, in device pixels.
QImage crossSection(const QColor& color, double pixelsPerUnit)
{
    const int height = static_cast<int>(edgeWidth * pixelsPerUnit) + 4;
    QImage section(2, height, QImage::Format_ARGB32_Premultiplied);
    section.fill(Qt::transparent);
    QPainter painter(&section);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(1, height / 2.0);
    painter.fillRect(centredBox(4, edgeWidth * pixelsPerUnit), edgeColor);
    painter.fillRect(centredBox(4, lineWidth * pixelsPerUnit), color);
    return section;
}

} // namespace

/// As a stretched picture, which is several times cheaper than a long antialiased stroke.
void GuideView::drawLine(QPainter& painter, const Segment& segment, const QColor& color) const
{
    const QLineF line(toPoint(segment.from), toPoint(segment.to));
    const double pixelsPerUnit = painter.deviceTransform().m11();
    // Each piece of each line draws one, in every frame that it moves.
    auto made = std::ranges::find_if(m_sections, [&](const Section& section) {
        return section.color == color && section.pixelsPerUnit == pixelsPerUnit;
    });
    if (made == m_sections.end()) {
        if (m_sections.size() >= 8)
            m_sections.clear();
        made = m_sections.insert(
            m_sections.end(),
            {.color = color, .pixelsPerUnit = pixelsPerUnit, .image = crossSection(color, pixelsPerUnit)});
    }
    const QImage& section = made->image;
    const double width = section.height() / pixelsPerUnit;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(line.p1());
    painter.rotate(-line.angle());
    painter.drawImage(QRectF(0, -width / 2, line.length(), width), section);
    painter.restore();
}

namespace {

/// From the middle of the wedge's base to its tip.
QLineF spineOf(const std::array<Vec2, 3>& wedge)
{
    return {(toPoint(wedge[1]) + toPoint(wedge[2])) / 2, toPoint(wedge[0])};
}

} // namespace

GuideView::GuideView(Clip& parent)
    : Clip(parent)
    , m_lineLayer(add<Clip>({}))
    , m_ghost(add<Picture>({}, QRectF(), DrawFunction()))
    , m_wedge(add<Band>({}, [this](QPainter& painter, const QLineF&) { drawWedge(painter); }))
{
    // It glides with the aim.
    m_ghost.setSubPixel();
}

void GuideView::mirror(const GuideDrawing& drawing)
{
    if (drawing == m_drawing)
        return;
    const bool wedgeChanged = drawing.wedge != m_drawing.wedge;
    m_drawing = drawing;

    const QColor color = colorOf(drawing.pen);
    std::vector<std::pair<Segment, QColor>> shown;
    for (const Segment& leg : drawing.bankLegs)
        shown.emplace_back(leg, guideGrey);
    for (const auto& line : {drawing.approach, drawing.deflection}) {
        if (line)
            shown.emplace_back(*line, color);
    }
    while (m_lines.size() < shown.size()) {
        const std::size_t index = m_lines.size();
        Band& band = m_lineLayer.add<Band>({}, [this, index](QPainter& painter, const QLineF& part) {
            drawLine(painter, {{part.x1(), part.y1()}, {part.x2(), part.y2()}}, m_lines[index].color);
        });
        m_lines.push_back({&band, {}});
    }
    // The dark edge, and the pixel that the stretched picture may spill.
    constexpr double reach = edgeWidth / 2 + 2;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        Line& line = m_lines[index];
        line.band->setVisible(index < shown.size());
        if (index >= shown.size())
            continue;
        const auto& [segment, lineColor] = shown[index];
        if (std::exchange(line.color, lineColor) != lineColor)
            line.band->redraw();
        line.band->lay(QLineF(toPoint(segment.from), toPoint(segment.to)), reach);
    }

    m_wedge.setVisible(drawing.wedge.has_value());
    if (const auto& wedge = drawing.wedge; wedge && wedgeChanged) {
        // The ends of its base, and its outline.
        const double reach = QLineF(toPoint((*wedge)[1]), toPoint((*wedge)[2])).length() / 2 + 2;
        m_wedge.lay(spineOf(*wedge), reach);
        // A wedge clipped to nothing at the object ball still turns its base.
        m_wedge.redraw();
    }
    m_ghost.setVisible(drawing.ghost.has_value());
    if (const auto& ghost = drawing.ghost)
        showGhost(ghost->radius, color, toPoint(ghost->centre));
}

void GuideView::showGhost(double radius, const QColor& color, QPointF centre)
{
    // A ring drawn once for each colour and size, and moved.
    if (std::exchange(m_ghostLook, std::pair(radius, color.rgba())) != std::pair(radius, color.rgba())) {
        const double size = 2 * radius + edgeWidth;
        m_ghost.setBox(centredBox(size, size));
        m_ghost.setDrawing(
            [radius, color](QPainter& painter) {
                strokeCircle(painter, {}, radius, edgeColor, edgeWidth);
                strokeCircle(painter, {}, radius, color, lineWidth);
            },
            QString("ghost %1 %2").arg(radius).arg(color.rgba(), 8, 16, QChar('0')));
    }
    m_ghost.setPos(centre);
}

void GuideView::drawWedge(QPainter& painter) const
{
    if (const auto& wedge = m_drawing.wedge) {
        painter.setPen(QPen(guideGrey, 0));
        painter.setBrush(guideGrey);
        painter.drawConvexPolygon(
            QPolygonF{toPoint((*wedge)[0]), toPoint((*wedge)[1]), toPoint((*wedge)[2])});
    }
}

} // namespace brix
