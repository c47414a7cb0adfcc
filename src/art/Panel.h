#pragma once

#include "art/Palette.h"
#include "stage/Picture.h"

namespace brix {

enum class PanelLook {
    /// Raised and shadowed, with a faint light edge.
    Plain,
    /// As plain, with a brass edge: dialogs.
    Framed,
    /// Sunk in: inputs, bars, scores.
    Well,
    /// A faint band on a panel: the rows of a list.
    Row,
};

void drawPanel(QPainter& painter, const QRectF& area, PanelLook look, double radius);
/// A raised tile in a colour of its own, lit from above.
void drawCard(QPainter& painter, const QRectF& area, const QColor& color, double radius);

/// The ground that controls stand on.
class Panel final : public Picture {
public:
    Panel(Clip& parent, const QRectF& area, PanelLook look = PanelLook::Plain, double radius = 18);
    /// A card.
    Panel(Clip& parent, const QRectF& area, const QColor& color, double radius = 20);
};

} // namespace brix
