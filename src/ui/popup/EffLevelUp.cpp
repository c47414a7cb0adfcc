#include "ui/popup/EffLevelUp.h"

#include "art/Emblems.h"
#include "art/Label.h"
#include "art/Panel.h"
#include "catalog/Progression.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"
#include "ui/widget/PlayerParts.h"

namespace brix {

EffLevelUp::EffLevelUp(Services& services)
    : EffLevelUp(services, services.view.centre(), 1)
{}

EffLevelUp::EffLevelUp(Services& services, QPointF centre, double share)
    : IPopup(services.view.uiLayer())
    , m_view(services.view)
{
    const int level = services.profile.datas.level();
    Clip& banner = add<Clip>("alevelup");
    banner.add<Panel>({}, centredBox(380, 330), PanelLook::Framed, 24);
    // It bounces in too fast to be looked at closely, and is drawn unsmoothed until it comes to rest.
    banner.add<Emblem>({}, EmblemKind::Rays, 300)->setCoarseWhileScaling();
    banner.add<TitleBadge>({}, getNickLevel(level), 150);
    banner
        .add<Label>({}, Text{"Level up!", "升级啦！"},
                    TextStyle{.size = 42, .bold = true, .color = palette::brass, .shadow = true})
        .at(0, -120);
    banner.add<Label>("level", levelText(level), TextStyle{.size = 28, .bold = true, .shadow = true})
        .at(0, 120);
    setPos(centre);
    setScale(m_view.ui_scale() * share);
    m_view.addPopUp(*this);

    banner.setScale(2);
    banner.setOpacity(0);
    // At twice its size the banner takes a few frames to rasterise: it fades in once it can be shown.
    stage().prepare({this}, *this, [this, &banner, &services] {
        constexpr double entrySeconds = 10.0 / Clock::frameRate;
        banner.tween(entrySeconds).opacity(1);
        banner.tween(0.3).delay(entrySeconds).scale(1).ease(Ease::BounceOut).onStart([&services] {
            services.sound.playLevelUp();
        });
        tween(0.3).delay(entrySeconds + 4.3).opacity(0).then([this] { m_view.removePopUp(*this); });
    });
}

void EffLevelUp::onMouseUp(const PointerEvent&)
{
    m_view.removePopUp(*this);
}

} // namespace brix
