/*
 * Runs a snooker level from its opening panel to its result screen. `judgeTaskShot` decides after
 * each shot whether the level goes on, and `gameLoop` adds the one thing it leaves out, the clock.
 * Both ways to finish meet in `levelComplete`, which fixes the outcome in `m_stats`, plays an
 * effect and then hands a copy of the stats to the end screen.
 */
#include "play/training/SnookerTraining.h"

#include "catalog/LocalLevelSettings.h"
#include "catalog/Localization.h"
#include "engine/sim/SimSnooker.h"
#include "play/hud/EffInGame.h"
#include "play/hud/SnookerTrainingHud.h"
#include "play/training/TaskJudge.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/popup/PopUpConfirm.h"
#include "ui/popup/PopUpIntro.h"
#include "ui/screen/SnookerTrainingEnd.h"

namespace brix {

SnookerTraining::SnookerTraining(Services& services, int level, bool intro)
    : BaseGame(services, SimType::Snooker, ownSetup(services, SimType::Snooker),
               LocalLevelSettings::level(level).layout)
    , m_level(LocalLevelSettings::level(level))
    , m_stats{.level = level}
    , m_intro(intro)
{}

// The unchecked cast holds because the constructor asks for `SimType::Snooker`.
SimSnooker& SnookerTraining::table() const
{
    return static_cast<SimSnooker&>(getSimulator());
}

void SnookerTraining::onZoomed()
{
    // The panel is opened first and the rest waits for its `complete` signal, so neither the first
    // shot nor the level's start comes before it.
    m_gui = &openHud<SnookerTrainingHud>(m_stats, table().pointsAvailable());
    connect(m_gui, &SlidingPanel::complete, this, [this] {
        show();
        readyForNextShot();
        // Reading the pages is not part of the task: the clock starts as the last one closes.
        if (m_intro) {
            services().open<PopUpIntro>(false, whileAlive(this, [this] {
                                            m_gui->restartTimer();
                                            start();
                                        }));
        } else {
            start();
        }
    });
}

void SnookerTraining::start()
{
    showMessage(m_level.descLong);
    m_gui->setGuideInfo(table().state().colorRequired);
    table().run(m_level.isAllowPlace);
    state().setMatchRunning();
}

void SnookerTraining::pause()
{
    BaseGame::pause();
    m_gui->pauseTimer();
}

void SnookerTraining::gameLoop()
{
    // Resuming in each pass undoes `pause`, so the clock runs again from the first pass of the
    // loop after a pause.
    m_gui->resumeTimer();
    BaseGame::gameLoop();
    m_stats.frameTime = m_gui->updateTimer();
    // The match may already be over through `onTurnOver`. Without the second test, a clock that
    // runs out during the closing effect would turn a passed level into a failed one.
    if (m_gui->timeUp() && !state().isMatchOver())
        levelComplete(false);
}

void SnookerTraining::onQuitPressed()
{
    services().confirm.confirmQuitGame(
        this, unlessOver([this] {
            deleteMe([&navigator = services().navigator] { navigator.showTrainingSelector(); });
        }));
}

void SnookerTraining::onTurnOver()
{
    // The judge comes first: it applies the rules and updates `m_stats`, and the messages and the
    // panel below show what it settled.
    const TaskVerdict verdict = judgeTaskShot(table(), m_stats);
    const SimState& shot = table().state();
    if (m_level.isRulesOn && !shot.isNoFoul()) {
        using namespace Localization;
        services().sound.playAlertSound();
        showMessage(str_foul + Text::number(shot.penaltyAwarded) + str_minute + "(" + foulDescription(shot) +
                    ")");
    }
    // The foul and the required colour are read before `resetTurn` prepares the state for the next
    // shot.
    m_gui->setGuideInfo(shot.colorRequired);
    if (verdict != TaskVerdict::GoesOn)
        levelComplete(verdict == TaskVerdict::Passed);

    table().resetTurn();
    if (m_level.isRulesOn)
        m_gui->updateScoreDisplay(m_stats, shot.currentBreak, table().pointsAvailable());
    readyForNextShot();
}

void SnookerTraining::onWaitingPlace()
{
    // While the ball waits to be placed, no colour is shown as the target.
    m_gui->setGuideInfo(BallColor::None);
}

void SnookerTraining::levelComplete(bool passed)
{
    state().setMatchOver();
    m_stats.levelCompleted = passed;
    // The game is won by passing the last level: the level's number must equal the number of
    // levels.
    m_stats.gameWon = passed && m_stats.level == LocalLevelSettings::numberOfLevels;
    services().open<EffInGame>(
        EffInGame::Kind::SnookerTask, passed, whileAlive(this, [this] {
            // `m_stats` is copied into the callback, since the member goes with the game.
            deleteMe([&all = services(), stats = m_stats] { all.open<SnookerTrainingEnd>(stats); });
        }));
}

} // namespace brix
