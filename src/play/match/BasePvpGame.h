#pragma once

#include "play/BaseGame.h"
#include "play/match/PvpController.h"
#include "play/match/PvpStats.h"

namespace brix {

class PanelMicphone;
class PanelTalk;
class PvpHud;

/// An online match of any of the three games, against a person or a robot. What differs between the games
/// lies in their statistics and their HUDs.
class BasePvpGame final : public BaseGame {
public:
    /// Against a robot the local player always breaks.
    BasePvpGame(Services& services, SimType game, PvpMode mode, const PlayerData& opponent, bool meBreak);

    const PvpStats& stats() const { return *m_stats; }
    bool withRobot() const { return m_controller.withRobot(); }

    /// An online match does not wait for the settings dialog.
    void pause() override {}
    void updateSetting() override;
    bool setGuide(GuideType type) override;
    void setCueTheme(CueDef cue) override;

private:
    static TableSetup matchSetup(Services& services, SimType game, PvpMode mode);

    void onZoomed() override;
    void start();
    void gameLoop() override;
    void applyOpponent(const SimAction& action);
    void onOpponentTurnEnded(bool timeUp);
    void onMyTimeUp();
    void handOver(bool timeUp);
    void switchTurn(bool afterTimeUp);
    void updateInput();

    void doTurnOver();
    void announceFoul();
    void finishByRules(const ShotOutcome& outcome);
    void gameEnd(bool meWin);

    void onQuitPressed() override;
    void mouseDownHandler(const PointerEvent& event) override;
    void mouseUpHandler(const PointerEvent& event) override;
    void onLeaving() override;
    void offerLet(bool offered);
    bool isBeforeShot() const;

    void onTurnOver() override;
    void onSetSpin(double spinX, double spinY) override;
    void onStrike(double cueRotation, double cueImpulse) override;
    void onPowerDown() override;
    void onCancelPower() override;
    void onStartCross() override;

    std::unique_ptr<PvpStats> m_stats;
    PvpController m_controller;
    PvpHud* m_hud = nullptr;
    QPointer<PanelTalk> m_panelTalk;
    QPointer<PanelMicphone> m_mic;
    int m_myTimeUps = 0;
    int m_opponentTimeUps = 0;
};

} // namespace brix
