#include "ui/frame/ViewState.h"

#include "ui/frame/ViewManager.h"

namespace brix {

ViewState::ViewState(Services& services)
    : Clip(services.view.uiLayer())
    , m_services(services)
{
    const ViewManager& view = services.view;
    setScale(view.ui_scale());
    setPos(view.centre() - QRectF({}, Stage::designSize * scale()).center());

    connect(&view.mainLayer(), &Clip::pressed, this, [this](const PointerEvent& event) {
        if (!deleted)
            onMouseDown(event);
    });
    connect(&view.mainLayer(), &Clip::released, this, [this](const PointerEvent& event) {
        if (!deleted)
            onMouseUp(event);
    });
}

void ViewState::deleteMe()
{
    deleted = true;
    remove();
}

} // namespace brix
