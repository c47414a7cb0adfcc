#include "ui/popup/EffCueUpgrade.h"

#include "art/Cues.h"
#include "art/Emblems.h"
#include "art/Label.h"
#include "art/Panel.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr int cueFrame = 22;
constexpr int lastFrame = 43;

} // namespace

EffCueUpgrade::EffCueUpgrade(Services& services, int cueId, Callback onDismissed)
    : IPopup(services.view.uiLayer())
    , m_view(services.view)
    , m_onDismissed(std::move(onDismissed))
{
    setPos(m_view.centre());
    setScale(m_view.ui_scale());
    add<Panel>({}, centredBox(780, 400), PanelLook::Framed, 24);
    Emblem& rays = add<Emblem>({}, EmblemKind::Rays, 380);
    rays.setCoarseWhileScaling(); // It turns as it grows, too fast to be looked at closely.
    add<Label>("title", Text{"Cue upgraded!", "升级成功！"},
               TextStyle{.size = 40, .bold = true, .color = palette::brass, .shadow = true})
        .at(0, -140);
    add<Label>({}, Text{"Tap to go on", "点击继续"}, TextStyle{.color = palette::quiet}).at(0, 166);
    // The cue comes in later, but is rasterised with the rest, at the largest that it grows to.
    Clip& cue = add<CuePicture>("cue", cueId, 470).at(0, 10);
    cue.setRotation(-8);
    cue.setScale(1.5);
    m_view.addPopUp(*this);

    stage().prepare({this}, *this, [this, &rays, &cue] {
        rays.setScale(0.2);
        rays.tween(static_cast<double>(lastFrame) / Clock::frameRate).scale(1).rotation(90);
        cue.setVisible(false);
        cue.setScale(0.1);
        after(cueFrame * Clock::frameMs, [&cue] {
            cue.setVisible(true);
            cue.tween(0.4).scale(1.5).ease(Ease::BounceOut);
        });
    });
}

void EffCueUpgrade::onMouseUp(const PointerEvent&)
{
    m_view.removePopUp(*this);
    runIfSet(m_onDismissed);
}

} // namespace brix
