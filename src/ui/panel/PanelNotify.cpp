/*
 * Slides a banner down from above, lets it rest and slides it back, after which it removes itself.
 * The guarded pointer m_banner marks a notice as showing and turns null when the banner is
 * destroyed, which lets the next one in. A notice that comes meanwhile is dropped, not queued.
 */
#include "ui/panel/PanelNotify.h"

#include "art/Label.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double width = 480;
constexpr double height = 108;
constexpr double slideSeconds = 0.3;
constexpr double slideDelay = 0.01;
constexpr double restMs = 3000;
/// A lane with less room is not kept to.
constexpr double narrowest = 240;

} // namespace

PanelNotify::PanelNotify(ViewManager& view)
    : m_view(view)
{}

void PanelNotify::show(const Text& title, const Text& message)
{
    if (m_banner)
        return;

    const double scale = m_view.ui_scale();
    // The lane is in stage units and the banner in its own, hence the scale: at scale 2 a lane
    // needs a width of 480, and one of 600 gives a banner 300 wide. Once the owner is destroyed
    // its pointer is null and the lane no longer counts.
    const bool inLane = m_laneOwner != nullptr && m_lane.width() >= narrowest * scale;
    const double bannerWidth = inLane ? std::min(width, m_lane.width() / scale) : width;
    const double shownY = inLane ? m_lane.top() : 0;
    const double hiddenY = shownY - height * scale;
    Clip& banner = m_view.mainLayer()
                       .add<Clip>("PanelNotify")
                       .at(inLane ? m_lane.center().x() : m_view.centre().x(), hiddenY);
    m_banner = &banner;
    banner.setScale(scale);
    banner.setDeaf();
    banner.add<Panel>({}, QRectF(-bannerWidth / 2, 8, bannerWidth, height - 24), PanelLook::Framed);
    banner
        .add<Label>("title", title,
                    TextStyle{.size = 20, .bold = true, .color = palette::brass, .width = bannerWidth - 40})
        .at(0, 33);
    banner.add<Label>("msg", message, TextStyle{.width = bannerWidth - 40, .height = 40}).at(0, 65);

    // hiddenY is copied because this runs long after show has returned.
    const auto slideOut = [&banner, hiddenY] {
        banner.tween(slideSeconds).delay(slideDelay).y(hiddenY).then([&banner] { banner.remove(); });
    };
    banner.tween(slideSeconds).delay(slideDelay).y(shownY).then([&banner, slideOut] {
        banner.after(restMs, slideOut);
    });
}

void PanelNotify::keepToLane(const QObject& owner, const QRectF& lane)
{
    m_laneOwner = &owner;
    m_lane = lane;
}

} // namespace brix
