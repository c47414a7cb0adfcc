/*
 * Keeps time for a snooker task and shows its score. Elapsed time is not stored but worked out
 * from m_startTime in updateTimer, so resuming and restarting just move that start. Scores are
 * pushed in through updateScoreDisplay.
 */
#include "play/hud/SnookerTrainingHud.h"

#include "catalog/LocalLevelSettings.h"
#include "catalog/Localization.h"
#include "ui/screen/SnookerTrainingStats.h"

namespace brix {
namespace {

constexpr double textLeft = -354;
constexpr TextStyle figureStyle{.size = 16, .color = palette::quiet, .align = Align::Left, .width = 150};

} // namespace

SnookerTrainingHud::SnookerTrainingHud(Services& services, const SnookerTrainingStats& stats,
                                       int pointsAvailable)
    : TopHud(services, 884)
    , m_level(LocalLevelSettings::level(stats.level))
    , m_currentBreak(addLine("currentBreak", {}, {textLeft, 56}, figureStyle))
    , m_highestBreak(addLine("highestBreak", {}, {textLeft + 150, 56}, figureStyle))
    , m_pointsAvailable(addLine("pointsAvailable", {}, {textLeft + 290, 56}, figureStyle))
{
    addOwnPicture(-398);
    addLine("task", m_level.descShort, {textLeft, 27},
            {.size = 21, .bold = true, .color = palette::brass, .align = Align::Left, .width = 500});
    // A timed level shows dashes until the first updateScoreDisplay; an untimed one has its scores
    // at once.
    if (m_level.isTimerOn()) {
        m_timer.setNumber(m_level.levelMaxTime);
        showScores("--", "--", "--", "--");
    } else {
        m_timer.setText("00");
        updateScoreDisplay(stats, 0, pointsAvailable);
    }
}

int SnookerTrainingHud::updateTimer()
{
    // The 500 rounds to the nearest second: 1499 ms count as 1, 1500 as 2. A limit of 60 is thus
    // reached at 59.5 seconds.
    const int elapsed = static_cast<int>((clock().runTime() - m_startTime + 500) / 1000);
    // m_timeUp is still that of the last call: the call that reaches the limit shows what is left,
    // and later ones count the time passed.
    const bool countsDown = m_level.isTimerOn() && !m_timeUp;
    m_timer.setNumber(countsDown ? m_level.levelMaxTime - elapsed : elapsed);
    m_timeUp = m_level.isTimerOn() && elapsed >= m_level.levelMaxTime;
    return elapsed;
}

void SnookerTrainingHud::pauseTimer()
{
    // A second pause keeps the first moment, or the time between the two would count.
    m_pausedAt = m_pausedAt.value_or(clock().runTime());
}

void SnookerTrainingHud::resumeTimer()
{
    // Moves the start by the length of the pause: started at 1000, paused at 5000 and resumed at
    // 8000 gives 4000, so 4 seconds have passed, as before. Without a pause nothing happens.
    if (const auto pausedAt = std::exchange(m_pausedAt, std::nullopt))
        m_startTime += clock().runTime() - *pausedAt;
}

void SnookerTrainingHud::restartTimer()
{
    m_startTime = clock().runTime();
    // A pause left over would make the next resumeTimer push the new start too far.
    m_pausedAt.reset();
}

void SnookerTrainingHud::updateScoreDisplay(const SnookerTrainingStats& stats, int currentBreak,
                                            int pointsAvailable)
{
    showScores(Text::number(stats.score), Text::number(currentBreak), Text::number(stats.highestBreak),
               Text::number(pointsAvailable));
}

void SnookerTrainingHud::showScores(const Text& score, const Text& currentBreak, const Text& highestBreak,
                                    const Text& available)
{
    m_score.setText(score);
    m_currentBreak.setText(Localization::str_contbreak + currentBreak);
    m_highestBreak.setText(Localization::str_singlebreak + highestBreak);
    m_pointsAvailable.setText(Localization::str_remain + available);
}

} // namespace brix
