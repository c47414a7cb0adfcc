/*
 * Implements the Navigator interface on top of one Services reference, so that screens can ask for
 * each other through the interface without including each other.
 */
#pragma once

#include "platform/Callback.h"
#include "ui/Navigator.h"

namespace brix {

struct Services;

/// The one place that knows every screen and play session.
class AppNavigator final : public QObject, public Navigator {
public:
    explicit AppNavigator(Services& services);

    void showMainMenu() override;
    void showFirstMainMenu() override;
    void showTopMatches() override;
    void showHallOfFame() override;
    void showTrainingSelector() override;
    void startTraining(int level) override;
    void startTutorial() override;
    void startQuickFire(SimType game) override;
    void showConnecting(SimType game, PvpMode mode, bool connectionLost) override;
    void showMatchmaking(SimType game, PvpMode mode, bool meFirst) override;
    void showFriends(SimType game) override;
    void startMatch(SimType game, PvpMode mode, const PlayerData& opponent, bool meBreak) override;
    void startReplay(const QString& recordFile) override;

private:
    template <class Screen, class... Arguments>
    void switchTo(Arguments... arguments);
    // Runs `build` as part of a switch of the view; `onOpened` is passed along with it and may be
    // left empty.
    void trans(const Callback& build, const Callback& onOpened = {});
    void offerAdvert();

    // Snooker makes the services before this navigator and the two refer to each other, so the
    // constructor just stores the reference.
    Services& m_services;
};

} // namespace brix
