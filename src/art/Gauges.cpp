/*
 * Paints small indicators in boxes around their own origin. A setter stores the new value and asks
 * for a redraw, and draw later works from the stored values and the current box. The badge also
 * resizes its box to suit its text. The spinner has no setter: it turns its painted arc a little
 * on each frame.
 */
#include "art/Gauges.h"

#include "art/Paint.h"
#include "art/Panel.h"

namespace brix {
namespace {

constexpr double pipPitch = 11;
constexpr double dotSize = 14;
constexpr double badgeHeight = 22;

} // namespace

Bar::Bar(Clip& parent, double width, double height)
    : Picture(parent, centredBox(width, height))
{}

void Bar::setShare(double share)
{
    // The clamp comes before the comparison, so going from 1 to 1.2 counts as no change and costs
    // no redraw.
    share = std::clamp(share, 0.0, 1.0);
    if (std::exchange(m_share, share) != share)
        redraw();
}

void Bar::setColors(const QColor& top, const QColor& bottom)
{
    m_top = top;
    m_bottom = bottom;
    redraw();
}

void Bar::draw(QPainter& painter)
{
    drawPanel(painter, box(), PanelLook::Well, box().height() / 2);
    // The fill keeps 2 units inside the well on each side. A bar 100 wide at share 0.5 fills (100
    // - 4) * 0.5 = 48 units.
    QRectF fill = box().adjusted(2, 2, -2, -2);
    fill.setWidth(fill.width() * m_share);
    fillRounded(painter, fill, fill.height() / 2,
                verticalGradient(fill, {{0, m_top}, {225.0 / 255, m_bottom}}));
}

Pips::Pips(Clip& parent, const QColor& color, int level, int cells)
    : Picture(parent, centredBox(cells * pipPitch, 13))
    , m_color(color)
    , m_level(level)
    , m_cells(cells)
{}

// The level is kept as given. One above the number of cells lights the whole row, and one of 0 or
// less lights none.
void Pips::setLevel(int level)
{
    m_level = level;
    redraw();
}

void Pips::draw(QPainter& painter)
{
    for (int cell = 0; cell < m_cells; ++cell) {
        const QRectF area(box().left() + cell * pipPitch + 1, box().top(), pipPitch - 2, box().height());
        fillRounded(painter, area, 2, cell < m_level ? m_color : palette::well);
    }
}

Badge::Badge(Clip& parent, const QColor& color)
    : Picture(parent, centredBox(dotSize, dotSize))
    , m_color(color)
    , m_label(add<Label>({}, Text(),
                         TextStyle{.size = 13,
                                   .bold = true,
                                   .color = color == palette::brass ? palette::onBrass : QColor(Qt::white)}))
{}

void Badge::setText(const Text& text)
{
    m_label.setText(text);
    // A text 8 wide gives 19, which is raised to 22 and stays a circle; one 30 wide gives a pill
    // of 41 by 22.
    setBox(m_label.text().isEmpty()
               ? centredBox(dotSize, dotSize)
               : centredBox(std::max(badgeHeight, m_label.textWidth() + 11), badgeHeight));
    redraw();
}

void Badge::draw(QPainter& painter)
{
    fillRounded(painter, box(), box().height() / 2, m_color);
}

Spinner::Spinner(Clip& parent, double diameter)
    : Picture(parent, centredBox(diameter, diameter))
{
    // A full turn takes 60 frames, and the remainder keeps the angle below 360.
    onFrame([this] { setRotation(std::fmod(rotation() + 6, 360)); });
}

void Spinner::draw(QPainter& painter)
{
    const double width = box().width() / 10;
    const double radius = box().width() / 2 - width;
    QConicalGradient tail({}, 0);
    tail.setStops({{0, palette::brass}, {0.85, faded(palette::brass, 0)}});
    strokeCircle(painter, {}, radius, tail, width);
    // Gives the bright end of the arc, where the gradient starts, a round head.
    fillCircle(painter, {radius, 0}, width / 2, palette::brass);
}

} // namespace brix
