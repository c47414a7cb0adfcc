#pragma once

#include "play/hud/TopHud.h"

namespace brix {

struct SnookerTrainingStats;
struct TrainingLevel;

/// The task, the clock and the score of a snooker training. It keeps the attempt's time.
class SnookerTrainingHud final : public TopHud {
public:
    SnookerTrainingHud(Services& services, const SnookerTrainingStats& stats, int pointsAvailable);

    void setGuideInfo(BallColor ballOn) { m_cueGuide.setBallOn(ballOn); }
    /// Shows the time, and gives the whole seconds that have passed.
    int updateTimer();
    bool timeUp() const { return m_timeUp; }
    /// Time between these two does not count.
    void pauseTimer();
    void resumeTimer();
    /// The clock starts again from nothing: what went before is not part of the task.
    void restartTimer();
    void updateScoreDisplay(const SnookerTrainingStats& stats, int currentBreak, int pointsAvailable);

private:
    void showScores(const Text& score, const Text& currentBreak, const Text& highestBreak,
                    const Text& available);

    const TrainingLevel& m_level;
    qint64 m_startTime = clock().runTime();
    std::optional<qint64> m_pausedAt;
    bool m_timeUp = false;

    Label& m_currentBreak;
    Label& m_highestBreak;
    Label& m_pointsAvailable;
    BallOnPicture& m_cueGuide = add<BallOnPicture>("cueGuide", 17).at(186, middle);
    Label& m_score = addDial("score", {}, 272, 96, {"Score", "得分"});
    Label& m_timer = addDial("timer", {}, 378, 96, {"Seconds", "秒"});
};

} // namespace brix
