/*
 * Fits a screen to the window and passes it the main layer's presses and releases until `deleted`
 * is set. The slides move only its y, and sliding out ends by removing it.
 */
#include "ui/frame/ViewState.h"

#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double slideSeconds = 0.3;
constexpr double slideDelay = 0.01;

} // namespace

ViewState::ViewState(Services& services)
    : Clip(services.view.uiLayer())
    , m_services(services)
{
    const ViewManager& view = services.view;
    setScale(view.ui_scale());
    // Centres the scaled design: in a 1280 x 640 window the scale is 1 and the left edge lands at
    // 640 - 568 = 72.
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

Tween& ViewState::slideInFrom(Qt::Edge edge)
{
    // Read before the next line moves the screen off its resting place.
    const double restY = y();
    setY(edge == Qt::TopEdge ? -Stage::designSize.height() * scale() : m_services.view.screen_height());
    // Its pictures are rasterised over the first frames, while it is still at the edge.
    m_services.stage.prepare({this}, *this, [] {});
    return tween(slideSeconds).delay(slideDelay).y(restY);
}

void ViewState::slideOutBelow(Callback next)
{
    tween(slideSeconds)
        .delay(slideDelay)
        .y(m_services.view.screen_height())
        .then([this, next = std::move(next)] {
            // The screen is taken away first, so `next` runs with its input already off.
            deleteMe();
            next();
        });
}

void ViewState::deleteMe()
{
    deleted = true;
    remove();
}

} // namespace brix
