/*
 * Runs a timed potting game. Pots and fouls queue seconds in m_pendingSeconds, and updateClock
 * feeds them into m_secondsLeft while it counts down. The row of balls on show doubles as the
 * count towards the next multiplier step. The public updates end in refresh, which redraws the
 * figures from the members.
 */
#include "play/hud/PoolTrainingHud.h"

#include "sound/SoundManager.h"

namespace brix {
namespace {

constexpr std::size_t ballsPerRow = 5;
constexpr int cueBallPenaltySeconds = 30;
constexpr int firstRackBonusSeconds = 10;
constexpr int warningSeconds = 5;
/// In tenths.
constexpr int multiplierStep = 5;
constexpr int lowestMultiplier = 10;
constexpr int highestMultiplier = 40;

void pulse(Clip& figure)
{
    figure.setScale(1.4);
    figure.tween(0.3).scale(1);
}

} // namespace

PoolTrainingHud::PoolTrainingHud(Services& services)
    : TopHud(services, 780)
{
    addOwnPicture(-346);
    addLine({}, {"Run", "连击"}, {m_pocketed.x(), middle + 27}, {.size = 13, .color = palette::quiet});
    m_multiplier.setColor(palette::brass);
    refresh();
}

void PoolTrainingHud::updateClock()
{
    ++m_frames;
    // One second moves every second frame, so the change is seen running: a penalty of 30 takes 60
    // frames.
    if (m_pendingSeconds != 0 && m_frames % 2 == 0) {
        const int step = m_pendingSeconds > 0 ? 1 : -1;
        m_pendingSeconds -= step;
        m_secondsLeft = std::max(0, m_secondsLeft + step);
    }
    if (m_frames >= Clock::frameRate) {
        m_frames = 0;
        ++m_result.elapse;
        m_secondsLeft = std::max(0, m_secondsLeft - 1);
        // Tested only on a whole second: a penalty that empties the clock between ticks does not
        // end the game before the next one.
        m_timeUp = m_secondsLeft == 0;
        if (!m_timeUp && m_secondsLeft <= warningSeconds)
            services().sound.playClockSound();
    }
    refresh();
}

void PoolTrainingHud::updatePotted(int index)
{
    if (index == 0) {
        // Overwrites instead of adding, so a bonus not yet paid out is lost.
        m_pendingSeconds = -cueBallPenaltySeconds;
        breakRun();
    } else {
        scorePot(index);
    }
    refresh();
}

void PoolTrainingHud::scorePot(int number)
{
    // Shrinks by a second per rack: 10 in rack 1, 8 in rack 3.
    const int bonusSeconds = firstRackBonusSeconds - (m_result.rack - 1);
    m_pendingSeconds += bonusSeconds;
    // At 1.5x, held as 15, a pot scores 150. The fifth ball of a row is scored before it raises
    // the multiplier.
    m_result.score += m_multiplierTenths * 10;
    pulse(m_score);

    std::vector<int> row = m_pocketed.balls();
    row.push_back(number);
    if (row.size() == ballsPerRow) {
        row.clear();
        m_pendingSeconds += bonusSeconds;
        m_multiplierTenths = std::min(highestMultiplier, m_multiplierTenths + multiplierStep);
        pulse(m_multiplier);
        services().sound.playMultiplier();
    }
    m_pocketed.setBalls(row);

    ++m_result.potted;
    m_result.maxcombo = std::max(m_result.maxcombo, ++m_combo);
    services().sound.playCombo(m_combo);
}

void PoolTrainingHud::updateTurn(bool pottedNothing, int rack)
{
    ++m_result.shots;
    m_result.rack = rack;
    if (pottedNothing)
        breakRun();
    refresh();
}

void PoolTrainingHud::breakRun()
{
    m_combo = 0;
    m_pocketed.setBalls({});
    // Costs one step, not the whole gain: 2.5x falls to 2.0x, and 1.0x stays.
    m_multiplierTenths = std::max(lowestMultiplier, m_multiplierTenths - multiplierStep);
}

void PoolTrainingHud::refresh()
{
    m_time.setText(QString::asprintf("%d:%02d", m_secondsLeft / 60, m_secondsLeft % 60));
    const bool alarming = m_pendingSeconds < 0 || m_secondsLeft <= warningSeconds;
    m_time.setColor(m_pendingSeconds > 0 ? palette::go : alarming ? palette::warning : palette::text);
    m_rack.setNumber(m_result.rack);
    m_score.setNumber(m_result.score);
    m_multiplier.setText(QString::asprintf("%d.%dx", m_multiplierTenths / 10, m_multiplierTenths % 10));
}

} // namespace brix
