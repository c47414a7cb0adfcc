#include "ui/screen/SFSLoginView.h"

#include "art/Button.h"
#include "art/Gauges.h"
#include "art/Panel.h"
#include "online/Online.h"
#include "sound/SoundManager.h"
#include "stage/Stage.h"
#include "ui/Navigator.h"
#include "ui/widget/PlayerParts.h"

namespace brix {

SFSLoginView::SFSLoginView(Services& services, SimType game, PvpMode mode, bool connectionLost)
    : ViewState(services)
    , m_game(game)
    , m_mode(mode)
{
    if (connectionLost)
        showRetry(Failure::Lost);
    else
        connectToServer();
}

void SFSLoginView::deleteMe()
{
    services().online.multiplayer.disconnect(m_page);
    ViewState::deleteMe();
}

Clip& SFSLoginView::newPage(const QString& name)
{
    if (m_page) {
        services().online.multiplayer.disconnect(m_page);
        m_page->remove();
    }
    m_page = &add<Clip>(name).at(Stage::designSize.width() / 2, Stage::designSize.height() / 2);
    return *m_page;
}

void SFSLoginView::connectToServer()
{
    Clip& page = newPage("connecting");
    page.add<Spinner>({}, 150).at(0, -30);
    addGameBall(page, m_game, 40).setY(-30);
    page.add<Label>({}, Text{"Connecting…", "正在连接…"}, TextStyle{.size = 24, .bold = true}).at(0, 84);

    SFSController& multiplayer = services().online.multiplayer;
    const auto failsWith = [this](Failure failure) { return [this, failure] { showRetry(failure); }; };
    connect(&multiplayer, &SFSController::connection, &page, failsWith(Failure::Unreachable));
    connect(&multiplayer, &SFSController::connectionLost, &page, failsWith(Failure::Unreachable));
    connect(&multiplayer, &SFSController::loginError, &page, failsWith(Failure::Refused));
    connect(&multiplayer, &SFSController::roomGroupSubscribeError, &page, failsWith(Failure::Refused));
    connect(&multiplayer, &SFSController::roomJoinError, &page, failsWith(Failure::Refused));
    connect(
        &multiplayer, &SFSController::userVariablesUpdate, &page, [this] { onReady(); },
        Qt::SingleShotConnection);
    multiplayer.connect(services().online.backEnd.gameServer(),
                        wordOf(m_game) + QString::number(toNumber(m_mode)));
}

void SFSLoginView::onReady()
{
    if (m_mode != PvpMode::Friend) {
        deleteMe();
        return services().navigator.showMatchmaking(m_game, m_mode, false);
    }
    SFSController& multiplayer = services().online.multiplayer;
    connect(&multiplayer, &SFSController::roomJoin, m_page, [this] {
        deleteMe();
        services().navigator.showFriends(m_game);
    });
    multiplayer.joinLobby();
}

void SFSLoginView::showRetry(Failure failure)
{
    Clip& page = newPage("info");
    services().online.multiplayer.logOut();
    const Text message =
        failure == Failure::Unreachable ? Text{"The game server cannot be reached.", "无法连接游戏服务器。"}
        : failure == Failure::Refused ? Text{"The game server did not let you in.", "游戏服务器拒绝了登录。"}
                                      : Text{"The connection was lost.", "连接已断开。"};
    page.add<Panel>({}, centredBox(560, 320), PanelLook::Framed, 24);
    page.add<Icon>({}, glyph::network, 76, palette::warning).at(0, -84);
    page.add<Label>("message", message, TextStyle{.size = 24, .width = 500}).at(0, 0);
    taps().on(page.add<Button>("close", Text{"Back", "返回"}, ButtonStyle{Tone::Dark}).at(-110, 96), [this] {
        deleteMe();
        services().navigator.showMainMenu();
        services().sound.setMusicIngame(false);
    });
    taps().on(page.add<Button>("ok", Text{"Try again", "重试"}).at(110, 96), [this] { connectToServer(); });
}

} // namespace brix
