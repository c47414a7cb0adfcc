#include "app/AppNavigator.h"

#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "ui/Services.h"
#include "ui/frame/ViewManager.h"

namespace brix {

AppNavigator::AppNavigator(Services& services)
    : m_services(services)
{}

template <class Screen, class... Arguments>
void AppNavigator::switchTo(Arguments... arguments)
{
    trans([this, arguments...] { m_services.open<Screen>(arguments...); });
}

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

void AppNavigator::showFirstMainMenu() {}

void AppNavigator::showTopMatches() {}

void AppNavigator::showHallOfFame() {}

void AppNavigator::showTrainingSelector() {}

void AppNavigator::startTraining(int) {}

void AppNavigator::startTutorial() {}

void AppNavigator::startQuickFire(SimType) {}

void AppNavigator::showConnecting(SimType, PvpMode, bool) {}

void AppNavigator::showMatchmaking(SimType, PvpMode, bool) {}

void AppNavigator::showFriends(SimType) {}

void AppNavigator::startMatch(SimType, PvpMode, const PlayerData&, bool) {}

void AppNavigator::startReplay(const QString&) {}

} // namespace brix
