/*
 * Moves a clip between a place outside and a place inside, each move replacing the last. `slideIn`
 * has to come before `show` or `hide`, since it sets both places. Once `deleteMe` has set the
 * leaving flag, neither of them starts a move.
 */
#include "ui/widget/SlidingPanel.h"

#include "ui/frame/ViewManager.h"

namespace brix {

SlidingPanel::SlidingPanel(Services& services, double slideSeconds, double slideDelay)
    : Clip(services.view.uiLayer())
    , m_services(services)
    , m_slideSeconds(slideSeconds)
    , m_slideDelay(slideDelay)
{
    setScale(services.view.ui_scale());
    connect(this, &Clip::released, this, [this](const PointerEvent& event) {
        if (!m_leaving && !isTweening())
            m_taps.run(event.pos);
    });
}

void SlidingPanel::slideIn(QPointF outside, QPointF inside)
{
    m_outside = outside;
    m_inside = inside;
    setPos(outside);
    show();
}

void SlidingPanel::keepPresses()
{
    connect(this, &Clip::pressed, this, [](PointerEvent& event) { event.stopped = true; });
}

void SlidingPanel::show()
{
    if (m_leaving)
        return;
    setVisible(true);
    slideTo(m_inside).then([this] { emit complete(); });
}

void SlidingPanel::hide()
{
    if (!m_leaving)
        slideTo(m_outside).then([this] { setVisible(false); }); // Or its shadow would still show.
}

void SlidingPanel::deleteMe()
{
    // `exchange` sets the flag and yields its old value, so a second call ends here without
    // restarting the slide.
    if (std::exchange(m_leaving, true))
        return;
    slideTo(m_outside).then([this] {
        remove();
        emit gone();
    });
}

Tween& SlidingPanel::slideTo(QPointF place)
{
    // Stops a move under way, so that two tweens don't pull at the position together.
    stopTweens();
    return tween(m_slideSeconds).delay(m_slideDelay).pos(place);
}

} // namespace brix
