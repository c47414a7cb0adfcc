#pragma once

#include "app/AppNavigator.h"
#include "app/WindowPlacement.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "sdk/Moth.h"
#include "sdk/PhotoManager.h"
#include "sound/SoundManager.h"
#include "stage/StageWindow.h"
#include "ui/RunMemory.h"
#include "ui/frame/Loading.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/PanelNetIcon.h"
#include "ui/panel/PanelNotify.h"
#include "ui/panel/Tips.h"
#include "ui/popup/PopUpConfirm.h"

namespace brix {

/// One whole game: it owns one of each service, wires them together and runs the start-up.
class Snooker final : public QObject {
public:
    /// `fullScreenSize` shapes the stage of an edition that fills the screen.
    Snooker(Platform& platform, QSizeF fullScreenSize);
    ~Snooker() override;

    void showWindow();

    Services& services() { return m_services; }
    StageWindow& window() { return m_window; }

private:
    bool isFullScreenEdition() const;
    QString distributionChannel() const;
    void connectServices();
    void showBackground();
    void showStartingLogo();
    void startSdk();

    Platform& m_platform;
    Moth m_moth{m_platform};
    Profile m_profile{m_moth};
    Online m_online{m_moth, [this] { return m_profile.datas.messageID(); }};
    SoundManager m_sound{m_moth, m_profile.setting};
    AdHelper m_ads{m_moth};
    PhotoManager m_photoPicker{m_moth};

    Stage m_stage;
    StageWindow m_window{m_stage, m_platform.lifecycle};
    WindowPlacement m_placement{m_window, m_platform.home};
    ViewManager m_view{m_stage};
    PanelNotify m_notify{m_view};
    PanelNetIcon m_netIcon{m_view};
    Tips m_tips{m_view, m_platform.random};
    RunMemory m_memory;

    Services m_services{
        .platform = m_platform,
        .moth = m_moth,
        .profile = m_profile,
        .online = m_online,
        .sound = m_sound,
        .ads = m_ads,
        .photoPicker = m_photoPicker,
        .stage = m_stage,
        .view = m_view,
        .navigator = m_navigator,
        .notify = m_notify,
        .tips = m_tips,
        .confirm = m_confirm,
        .memory = m_memory,
    };
    AppNavigator m_navigator{m_services};
    PopUpConfirm m_confirm{m_services};
    /// Over the room in full light, under the name of the game, as the splash that follows has them.
    BusyIndicator m_starting{m_services, false};
    QPointer<Clip> m_startingLogo;
};

} // namespace brix
