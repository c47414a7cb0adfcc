#include "play/table/AdjustButtons.h"

#include "art/Button.h"
#include "art/Paint.h"

namespace brix {
namespace {

constexpr double buttonRadius = 30;
constexpr double buttonOffset = 120;
constexpr double panelOpacity = 0.4;

} // namespace

AdjustButtons::AdjustButtons(Clip& parent, AjustPanel& panel)
    : Clip(parent)
    , m_panel(panel)
{
    setOpacity(panelOpacity);
    addButton("ladjust", AdjustType::Left);
    addButton("radjust", AdjustType::Right);
}

void AdjustButtons::addButton(const QString& name, AdjustType type)
{
    const double side = type == AdjustType::Left ? -1 : 1;
    const QRectF area = centredBox(2 * buttonRadius, 2 * buttonRadius);
    const auto drawButton = [side](QPainter& painter) {
        fillCircle(painter, {}, buttonRadius - 1, faded(palette::well, 0.7));
        strokeCircle(painter, {}, buttonRadius - 2, Qt::white, 2);
        painter.scale(side, 1);
        drawSvg(painter, "<path fill='#fff' d='M-17 8Q-9-7 6-7V-14L19-2 6 10V3Q-7 1-17 8Z'/>");
    };
    Control& button = add<Control>(name, area).at(side * buttonOffset, 0);
    button.face().add<Picture>({}, area, drawButton);
    connect(&button, &Clip::pressed, this, [this, type](PointerEvent& event) {
        m_panel.press(type);
        event.stopped = true;
    });
}

void AdjustButtons::mirror()
{
    setVisible(m_panel.visible());
    setRotation(m_panel.rotation());
}

} // namespace brix
