#include "ui/screen/Splash.h"

#include "art/Button.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "sdk/Moth.h"
#include "sound/SoundManager.h"
#include "stage/Stage.h"
#include "ui/Navigator.h"
#include "ui/panel/Tips.h"
#include "ui/popup/PopUpAvatarSetup.h"
#include "ui/popup/PopUpIntro.h"
#include "ui/popup/PopUpPlayerSetup.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

const Text authenticate{"Anthenticate", "用户认证"};
const Text okLabel{"OK", "确定"};

} // namespace

Splash::Splash(Services& services)
    : ViewState(services)
{
    GCHandler& identity = services.online.identity;
    connect(&identity, &GCHandler::E_LOGIN, this, &Splash::loadRecord);
    connect(&identity, &GCHandler::E_LOGIN_NOICON, this, &Splash::askForPicture);
    connect(&identity, &GCHandler::E_LOGIN_FAILED, this, &Splash::onLoginFailed);
    addChoices();

    if (identity.hasRegisted() || services.moth.IsWindows()) {
        m_loading.show();
        logIn({});
    } else if (!services.online.login.hasAtleastOne()) {
        signUpGuest();
    }
}

void Splash::addChoices()
{
    const double middle = Stage::designSize.width() / 2;
    addLogo(m_choices, services().platform.system).setPos(middle, logoY);

    const LoginHelper& login = services().online.login;
    const auto warnGuest = [this] {
        askFirst({"Login", "登录"},
                 {"Fast login will not able sharing your game data between multi devices, are you sure?",
                  "选择快速登录游戏将不能在多设备间共享游戏进度数据，是否继续？"},
                 [this] { signUpGuest(); });
    };
    const struct {
        bool offered;
        const char* name;
        Text caption;
        Callback choose;
    } choices[] = {
        {true, "lGuest", {"Play as a guest", "游客登录"}, warnGuest},
        {login.hasGameCenter(), "lGameCenter", "Game Center", [this] { logInByGameCenter(); }},
        {login.hasGoogleplay(), "lGoogle", "Google Play", [this] { logIn(LoginHelper::VIA_GOOGLEPLAY); }},
        {login.hasFacebook(), "lFacebook", "Facebook",
         [this] { services().online.identity.init(LoginHelper::VIA_FACEBOOK); }},
        {login.hasAmazon(), "lAmazon", "Amazon", [this] { logIn(LoginHelper::VIA_AMAZON); }},
    };
    constexpr double pitch = 68;
    const auto offered = std::ranges::count_if(choices, [](const auto& choice) { return choice.offered; });
    double y = 360 - pitch * static_cast<double>(offered - 1) / 2;
    for (const auto& choice : choices) {
        if (!choice.offered)
            continue;
        const ButtonStyle style{&choice == choices ? Tone::Go : Tone::Neutral, 320, 54};
        taps().on(
            m_choices.add<Button>(choice.name, choice.caption, style).at(middle, std::exchange(y, y + pitch)),
            choice.choose);
    }
}

void Splash::logIn(const QString& method)
{
    m_choices.setVisible(false);
    services().online.identity.init(method);
}

void Splash::askFirst(const Text& title, const Text& message, Callback onOk)
{
    services().moth.NativeAlert({say(title), say(message), say(okLabel), whileAlive(this, std::move(onOk)),
                                 say({"Cancel", "取消"}), [] {}});
}

void Splash::logInByGameCenter()
{
    askFirst(authenticate,
             {"Playing via GameCenter will send your GameCenter nickname and photo to join the worldwide "
              "leaderboard!",
              "登录GameCenter即表示您同意公开GameCenter名称及照片参与游戏排行榜!"},
             [this] {
                 m_loading.show();
                 services().tips.verifyGC();
                 logIn(LoginHelper::VIA_GAMCENTER);
             });
}

void Splash::signUpGuest()
{
    m_choices.setVisible(false);
    m_loading.hide();
    connect(&services().open<PopUpPlayerSetup>(), &PopUpPlayerSetup::complete, this,
            [this](const QString& name, const QImage& icon) {
                services().online.identity.registeUser(name, icon);
                loadRecord();
            });
}

void Splash::onLoginFailed()
{
    m_loading.hide();
    if (!services().moth.IsIOS()) {
        m_choices.setVisible(true);
        services().moth.NativeAlert({say(authenticate), say({"Login failed!", "登录失败！"}), say(okLabel)});
        return;
    }
    // The player signs in to Game Center itself, and comes back.
    const auto retry = [this] {
        m_loading.show();
        logIn(LoginHelper::VIA_GAMCENTER);
    };
    connect(&services().platform.lifecycle, &Lifecycle::activated, this, retry, Qt::SingleShotConnection);
    services().platform.shell->openUrl("gamecenter:");
}

void Splash::askForPicture()
{
    m_loading.hide();
    connect(&services().open<PopUpAvatarSetup>(true), &PopUpAvatarSetup::complete, this, &Splash::loadRecord);
}

void Splash::loadRecord()
{
    m_loading.show();
    const GCHandler& identity = services().online.identity;
    services().online.backEnd.ActivateOnce(identity.playerID());
    services().profile.datas.init(identity.playerID(), identity.playerName(),
                                  whileAlive(this, [this] { openGame(); }));
}

void Splash::openGame()
{
    deleteMe();
    services().tips.hide();
    m_loading.hide();
    services().sound.init();
    services().ads.init();
    if (services().profile.datas.intro())
        services().open<PopUpIntro>(true);
    else
        services().navigator.showFirstMainMenu();
}

} // namespace brix
