/*
 * Paints raised, sunk and flat grounds, either straight onto a painter or as a `Panel`. Each
 * `Panel` constructor gives its base class a closure that calls `drawPanel` or `drawCard`, and a
 * key spelled out from the same inputs, so the two have to change together. Both raised looks and
 * the card end in `drawRaised`.
 */
#include "art/Panel.h"

#include "art/Paint.h"
#include "art/PoolThread.h"

namespace brix {
namespace {

QString keyOf(const QString& look, const QRectF& area, double radius)
{
    // `%g` keeps six significant digits, so areas that differ only beyond those share a key.
    return look + QString::asprintf(" panel %g %g %g %g %g", area.x(), area.y(), area.width(), area.height(),
                                    radius);
}

void drawRaised(QPainter& painter, const QRectF& area, double radius, const QBrush& face, const QColor& edge)
{
    // Capturing by reference works because `drawOnPoolThread` returns only when the drawing is
    // done.
    drawOnPoolThread([&] {
        drawShadow(painter, area, radius);
        fillRounded(painter, area, radius, face);
        strokeRounded(painter, area, radius, edge, 1.5);
    });
}

} // namespace

void drawPanel(QPainter& painter, const QRectF& area, PanelLook look, double radius)
{
    switch (look) {
    case PanelLook::Plain:
    case PanelLook::Framed:
        drawRaised(painter, area, radius, verticalGradient(area, palette::panelTop, palette::panelBottom),
                   look == PanelLook::Framed ? faded(palette::brass, 0.6) : palette::edge);
        break;
    case PanelLook::Well:
        fillRounded(painter, area, radius, palette::well);
        strokeRounded(painter, area, radius, verticalGradient(area, rgb(0x000000, 0.4), rgb(0xffffff, 0.08)),
                      1);
        break;
    case PanelLook::Row: fillRounded(painter, area, radius, rgb(0xffffff, 0.055)); break;
    }
}

void drawCard(QPainter& painter, const QRectF& area, const QColor& color, double radius)
{
    const QPointF lamp(area.center().x(), area.top() + area.height() * 0.2);
    // The bottom corners are the farthest from the lamp, so the darkest tone falls exactly there:
    // a card of 100 by 100 has its lamp at (50, 20) and a reach of about 94.
    const double reach = QLineF(lamp, area.bottomLeft()).length();
    drawRaised(painter, area, radius, radialGradient(lamp, reach, {{0, color}, {1, color.darker(260)}}),
               rgb(0xffffff, 0.2));
}

Panel::Panel(Clip& parent, const QRectF& area, PanelLook look, double radius)
    : Picture(
          parent, area, [=](QPainter& painter) { drawPanel(painter, area, look, radius); },
          keyOf(QString::number(static_cast<int>(look)), area, radius))
{
    setCoarseWhileScaling();
    // Only the raised looks cast a shadow beyond their area.
    if (look == PanelLook::Plain || look == PanelLook::Framed)
        setOverhang(shadowReach);
}

Panel::Panel(Clip& parent, const QRectF& area, const QColor& color, double radius)
    : Picture(
          parent, area, [=](QPainter& painter) { drawCard(painter, area, color, radius); },
          keyOf(color.name(), area, radius))
{
    setCoarseWhileScaling();
    setOverhang(shadowReach);
}

} // namespace brix
