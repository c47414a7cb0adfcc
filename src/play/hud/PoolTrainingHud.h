#pragma once

#include "play/hud/TopHud.h"
#include "ui/screen/PoolTrainingEnd.h"

namespace brix {

/// Quick fire's panel, and the whole of its scoring: the clock with its bonuses, runs and the multiplier.
class PoolTrainingHud final : public TopHud {
public:
    explicit PoolTrainingHud(Services& services);

    /// One frame of the clock.
    void updateClock();
    /// A ball dropped; 0 is the cue ball.
    void updatePotted(int index);
    /// A shot came to rest.
    void updateTurn(bool pottedNothing, int rack);

    bool timeUp() const { return m_timeUp; }
    const QuickFireResult& getResult() const { return m_result; }

private:
    void scorePot(int number);
    void breakRun();
    void refresh();

    QuickFireResult m_result;
    bool m_timeUp = false;
    int m_secondsLeft = 120;
    /// Seconds still to be run onto the clock, or off it.
    int m_pendingSeconds = 0;
    int m_frames = 0;
    int m_multiplierTenths = 10;
    int m_combo = 0;

    Label& m_rack = addDial("rack", {}, -262, 72, {"Rack", "局"});
    Label& m_score = addDial("sc", {}, -146, 140, {"Score", "得分"});
    Label& m_time = addDial("t", {}, 0, 128, {"Time", "时间"});
    BallRack& m_pocketed = add<BallRack>("pocketed", 5, 17).at(171, middle - 8);
    Label& m_multiplier = addDial("m", {}, 326, 96, {"Multiplier", "倍数"});
};

} // namespace brix
