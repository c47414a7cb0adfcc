#include "ui/widget/Dialog.h"

#include "art/Button.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double shutScale = 0.7;
constexpr double openSeconds = 0.3;
constexpr double closeSeconds = 0.1;
/// From the top edge to the middle of the title and of the close button.
constexpr double headerMiddle = 41;

} // namespace

Dialog::Dialog(Services& services, const DialogStyle& style)
    : IPopup(services.view.uiLayer())
    , m_services(services)
    , m_style(style)
{
    setBox(centredBox(style.width, style.height));
    if (style.panel)
        add<Panel>({}, box(), PanelLook::Framed, 24);
    setPos(services.view.centre());
    setScale(shutScale);
    services.view.addPopUp(*this);
    // Growing and shrinking, it is copied whole in each frame.
    services.stage.flats().add(*this);
    // Shown once its pictures are rasterised, which may take a few frames: it grows open from there, or the
    // player would see it appear at nearly its full size. Meanwhile a first tween says how large its raster
    // is to be; only the one that the player sees tells that it has opened.
    grow();
    services.stage.prepare({this}, *this, [this] {
        if (m_closing)
            return;
        stopTweens();
        setScale(shutScale);
        grow().then([this] { onOpened(); });
    });
}

Tween& Dialog::grow()
{
    return tween(openSeconds).delay(m_style.openDelay).scale(openScale()).ease(m_style.openEase);
}

double Dialog::openScale() const
{
    const double width = m_services.view.screen_width();
    const double height = m_services.view.screen_height();
    const bool narrow = 3 * width <= 4 * height;
    const double usual = height / Stage::designSize.height() * (narrow ? m_style.narrowShare : 1);
    return std::min(m_style.scale.value_or(usual), width / m_style.width);
}

void Dialog::close(Callback then)
{
    if (std::exchange(m_closing, true))
        return;
    const auto leave = [this, then = std::move(then)] {
        m_services.view.removePopUp(*this);
        emit closed();
        runIfSet(then);
    };
    stopTweens();
    tween(closeSeconds)
        .delay(m_style.closeDelay)
        .opacity(0)
        .scale(shutScale)
        .ease(m_style.closeEase)
        .then(leave);
}

void Dialog::onMouseDown(const PointerEvent& event)
{
    if (!m_closing)
        onPress(event);
}

void Dialog::onMouseUp(const PointerEvent& event)
{
    if (!m_closing)
        onRelease(event);
}

Label& Dialog::addTitle(const Text& title, double maxWidth)
{
    const TextStyle style{.size = 30,
                          .bold = true,
                          .color = palette::brass,
                          .align = Align::Left,
                          .width = maxWidth > 0 ? maxWidth : box().width() - 120};
    return add<Label>("title", title, style).at(box().left() + 36, box().top() + headerMiddle);
}

RoundButton& Dialog::addCloseButton(Callback then)
{
    auto& button =
        add<RoundButton>("btnClose", glyph::close).at(box().right() - 42, box().top() + headerMiddle);
    m_taps.on(button, [this, then = std::move(then)] { close(then); });
    return button;
}

} // namespace brix
