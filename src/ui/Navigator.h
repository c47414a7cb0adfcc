#pragma once

#include "catalog/PvpMode.h"

#include <QString>

namespace brix {

class PlayerData;

/// How screens and play sessions reach each other without knowing each other. The caller has taken
/// itself away first. Everything comes behind the masked switch unless it says otherwise.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void showMainMenu() = 0;
    /// At once, and without an advert: the end of the login.
    virtual void showFirstMainMenu() = 0;
    virtual void showTopMatches() = 0;
    virtual void showHallOfFame() = 0;

    virtual void showTrainingSelector() = 0;
    /// Level 0 is free play, 1 to 12 are the tasks.
    virtual void startTraining(int level) = 0;
    /// At once: the newcomer's guided first task.
    virtual void startTutorial() = 0;
    virtual void startQuickFire(SimType game) = 0;

    /// At once. With `connectionLost` it opens on its retry panel.
    virtual void showConnecting(SimType game, PvpMode mode, bool connectionLost) = 0;
    virtual void showMatchmaking(SimType game, PvpMode mode, bool meFirst) = 0;
    virtual void showFriends(SimType game) = 0;
    virtual void startMatch(SimType game, PvpMode mode, const PlayerData& opponent, bool meBreak) = 0;
    /// `recordFile` lies in the documents folder.
    virtual void startReplay(const QString& recordFile) = 0;
};

} // namespace brix
