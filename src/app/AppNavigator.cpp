/*
 * Turns requests to go somewhere into the opening of one screen or play session from the shared
 * services. Most requests pass through switchTo and trans, which hand the building step to the
 * ViewManager; the first main menu, the tutorial and the connecting screen are opened at once
 * instead. Building steps may run after the request has returned, so they carry copies of their
 * arguments.
 */
#include "app/AppNavigator.h"

#include "play/match/BasePvpGame.h"
#include "play/replay/Player.h"
#include "play/training/PoolTraining.h"
#include "play/training/SnookerTraining.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "ui/Services.h"
#include "ui/frame/ViewManager.h"
#include "ui/screen/FriendsView.h"
#include "ui/screen/HallOfFame.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/MatchLoader.h"
#include "ui/screen/MatchesView.h"
#include "ui/screen/SFSLoginView.h"
#include "ui/screen/TrainingSelector.h"

namespace brix {

AppNavigator::AppNavigator(Services& services)
    : m_services(services)
{}

// The arguments are taken and captured by value: when trans has to wait, the caller's opponent or
// level may be gone by the time the screen is built.
template <class Screen, class... Arguments>
void AppNavigator::switchTo(Arguments... arguments)
{
    trans([this, arguments...] { m_services.open<Screen>(arguments...); });
}

// A request that comes during an uncovering waits for switchEnded and is handed over then. The
// single-shot connection drops itself after that, so later switches do not build the screen again.
void AppNavigator::trans(const Callback& build, const Callback& onOpened)
{
    ViewManager& view = m_services.view;
    if (!view.isUncovering())
        return view.trans(build, onOpened);
    // The screen that is being uncovered has left again. Dropping its switch would leave an empty stage.
    const auto retry = [&view, build, onOpened] { view.trans(build, onOpened); };
    connect(&view, &ViewManager::switchEnded, this, retry, Qt::SingleShotConnection);
}

void AppNavigator::offerAdvert()
{
    const GlobalDatas& datas = m_services.profile.datas;
    if (datas.ads() && !datas.isVip())
        m_services.ads.showAd(this);
}

void AppNavigator::showMainMenu()
{
    trans([this] { showFirstMainMenu(); }, [this] { offerAdvert(); });
}

void AppNavigator::showFirstMainMenu()
{
    m_services.open<MainMenu>();
}

void AppNavigator::showTopMatches()
{
    switchTo<MatchesView>();
}

void AppNavigator::showHallOfFame()
{
    switchTo<HallOfFame>();
}

void AppNavigator::showTrainingSelector()
{
    switchTo<TrainingSelector>();
}

void AppNavigator::startTraining(int level)
{
    switchTo<SnookerTraining>(level);
}

void AppNavigator::startTutorial()
{
    // Opens level 1 without a switch, and sets a second flag that startTraining leaves at its
    // default.
    m_services.open<SnookerTraining>(1, true);
}

void AppNavigator::startQuickFire(SimType game)
{
    switchTo<PoolTraining>(game);
}

void AppNavigator::showConnecting(SimType game, PvpMode mode, bool connectionLost)
{
    m_services.open<SFSLoginView>(game, mode, connectionLost);
}

void AppNavigator::showMatchmaking(SimType game, PvpMode mode, bool meFirst)
{
    switchTo<MatchLoader>(game, mode, meFirst);
}

void AppNavigator::showFriends(SimType game)
{
    switchTo<FriendsView>(game);
}

void AppNavigator::startMatch(SimType game, PvpMode mode, const PlayerData& opponent, bool meBreak)
{
    switchTo<BasePvpGame>(game, mode, opponent, meBreak);
}

void AppNavigator::startReplay(const QString& recordFile)
{
    // Player::start does its own making, so this cannot use switchTo, which opens a screen by its
    // type.
    trans([this, recordFile] { Player::start(m_services, recordFile); });
}

} // namespace brix
