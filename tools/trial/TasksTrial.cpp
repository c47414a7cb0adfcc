/*
 * Plays snooker tasks with searched shots, retrying each until an attempt passes or the attempts
 * run out, and reports the shots it took. An attempt starts from a new table and has every shot
 * judged before the next.
 */
#include "Trials.h"
#include "catalog/LocalLevelSettings.h"
#include "driver/Shots.h"
#include "engine/sim/Const.h"
#include "engine/sim/SimSnooker.h"
#include "play/training/TaskJudge.h"

namespace brix::bench {
namespace {

/// How many shots passed the task, within its time limit; none if this attempt failed.
std::optional<int> attemptTask(int level, Random& random)
{
    constexpr int mostShots = 60;
    // What a quick player needs to aim and strike.
    constexpr int framesToPrepare = 3 * Const::framesPerSecond;

    const TrainingLevel& task = LocalLevelSettings::level(level);
    SimSnooker table({}, task.layout.value());
    SnookerTrainingStats stats{.level = level};
    table.run(task.isAllowPlace);
    for (int shots = 1, frames = 0; shots <= mostShots; ++shots) {
        frames += framesToPrepare + test::playOut(table, test::searchedShot(table, random));
        const TaskVerdict verdict = judgeTaskShot(table, stats);
        // Tested before a pass is accepted, so a shot that passes too late fails the attempt. With
        // a limit of 60 seconds, preparing for 3 seconds a shot uses it all up by the twentieth.
        const bool late = task.isTimerOn() && frames > task.levelMaxTime * Const::framesPerSecond;
        if (late || verdict == TaskVerdict::Failed)
            break;
        if (verdict == TaskVerdict::Passed)
            return shots;
        table.resetTurn();
    }
    return std::nullopt;
}

} // namespace

bool runTasks(Amount lastTask)
{
    constexpr long all = LocalLevelSettings::numberOfLevels;
    constexpr int mostAttempts = 50;
    // One generator serves all attempts, so a retry goes on in its sequence instead of starting it
    // again.
    Random random(1);
    int unsolved = 0;
    for (int level = 1; level <= std::min(lastTask.value_or(all), all); ++level) {
        std::optional<int> shots;
        for (int attempt = 0; attempt < mostAttempts && !shots; ++attempt)
            shots = attemptTask(level, random);
        // A pass takes at least one shot, so 0 marks an unsolved task.
        report("task_" + std::to_string(level) + "_shots", shots.value_or(0));
        unsolved += !shots;
    }
    report("unsolved", unsolved);
    return unsolved == 0;
}

} // namespace brix::bench
