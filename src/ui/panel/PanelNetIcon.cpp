/*
 * Adds a blinking network sign to the UI layer when asked and removes it again. The guarded
 * pointer to the sign is the only state.
 */
#include "ui/panel/PanelNetIcon.h"

#include "art/Icon.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"

namespace brix {

PanelNetIcon::PanelNetIcon(ViewManager& view)
    : m_view(view)
{}

void PanelNetIcon::show(bool shown)
{
    // Repeated calls with the same value change nothing, so signs never pile up.
    if (shown == !m_indicator.isNull())
        return;
    // The pointer is cleared before the removal, so a later show(true) makes a new sign.
    if (!shown)
        return std::exchange(m_indicator, nullptr)->remove();

    m_indicator = &m_view.uiLayer().add<Clip>("PanelNetIcon").at(m_view.centre().x(), 0);
    m_indicator->setZValue(2); // Above popups.
    m_indicator->setScale(m_view.ui_scale());
    m_indicator->setDeaf();
    m_indicator->add<Panel>({}, QRectF(-24, -12, 48, 44), PanelLook::Plain, 12);
    Icon& icon = m_indicator->add<Icon>("icon", glyph::network, 24, palette::warning).at(0, 15);
    icon.every(600, [&icon] { icon.setOpacity(icon.opacity() < 1 ? 1 : 0.35); });
}

} // namespace brix
