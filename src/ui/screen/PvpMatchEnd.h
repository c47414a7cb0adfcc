#pragma once

#include "profile/IMatchResult.h"
#include "ui/screen/VersusScreen.h"

namespace brix {

class Label;
class PanelTreasure;

/// After an online match: settles it, shows who won what, and offers a rematch against a person.
class PvpMatchEnd final : public VersusScreen {
public:
    PvpMatchEnd(Services& services, IMatchResult result, bool robotOn);

    void deleteMe() override;

private:
    void onLeaving() override;
    void keepTheTopInSight();
    void settle();
    void animate();
    void showGains();
    void showButtons();
    void again();
    void onOpponentReady();
    void onOpponentGone();
    void startIfBothReady();

    IMatchResult m_result;
    bool m_robot;
    MatchReward m_myReward;
    bool m_meReady = false;
    bool m_opponentReady = false;
    bool m_opponentGone = false;

    Clip* m_pot = nullptr;
    Label& m_opInfo;
    Clip& m_againBtn;
    QPointer<PanelTreasure> m_treasure;
};

} // namespace brix
