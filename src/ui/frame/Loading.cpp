/*
 * Shows a spinner as a popup, which registers itself with the view manager when built and is taken
 * off its stack by `deleteMe`.
 */
#include "ui/frame/Loading.h"

#include "art/Gauges.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"

namespace brix {

Loading::Loading(Services& services, bool dim)
    : IPopup(services.view.uiLayer())
    , m_view(services.view)
{
    add<Panel>({}, centredBox(104, 104), PanelLook::Plain, 24);
    add<Spinner>({}, 64);
    setScale(m_view.ui_scale());
    setPos(m_view.centre());
    m_view.addPopUp(*this, dim);
}

void Loading::deleteMe()
{
    m_view.removePopUp(*this);
}

BusyIndicator::BusyIndicator(Services& services, bool dim)
    : m_services(services)
    , m_dim(dim)
{}

void BusyIndicator::show()
{
    // The pointer clears itself if the popup is destroyed elsewhere, so a later call can open
    // another.
    if (!m_loading)
        m_loading = &m_services.open<Loading>(m_dim);
}

void BusyIndicator::hide()
{
    if (Loading* loading = std::exchange(m_loading, nullptr))
        loading->deleteMe();
}

} // namespace brix
