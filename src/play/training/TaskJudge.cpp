/*
 * Turns a finished shot into a verdict on the level. The rules are applied, the stats brought up
 * to date, and then the level's goal is held against both. Clearing the table passes whatever the
 * goal; otherwise the goal may be reached, out of reach or still open.
 */
#include "play/training/TaskJudge.h"

#include "catalog/LocalLevelSettings.h"
#include "engine/sim/SimSnooker.h"

namespace brix {
namespace {

/// What a level asks beyond clearing the table, which passes every one of them.
struct Goal {
    enum { Nothing, NoFoul, OneVisit, Score, Break } kind;
    int points = 0;
};

// Levels without a case have no goal of their own, so they are passed by clearing the table and
// never fail here.
Goal goalOf(int level)
{
    switch (level) {
    case 3: return {Goal::NoFoul};
    case 4:
    case 5:
    case 8: return {Goal::OneVisit};
    case 6: return {Goal::Score, 32};
    case 7: return {Goal::Break, 14};
    case 9: return {Goal::Break, 30};
    case 11: return {Goal::Score, 60};
    case 12: return {Goal::Break, 50};
    default: return {Goal::Nothing};
    }
}

bool isReached(const Goal& goal, const SnookerTrainingStats& stats)
{
    // NoFoul and OneVisit are not reached by points: they only forbid something, and such a level
    // is passed by clearing the table.
    return (goal.kind == Goal::Score && stats.score >= goal.points) ||
           (goal.kind == Goal::Break && stats.highestBreak >= goal.points);
}

bool isOutOfReach(const Goal& goal, const SimSnooker& table, const SnookerTrainingStats& stats)
{
    const SimState& shot = table.state();
    switch (goal.kind) {
    case Goal::NoFoul: return !shot.isNoFoul();
    case Goal::OneVisit: return shot.endOfBreak;
    // Level 6 needs 32 points: with 20 scored and 11 left on the table the most is 31, so it
    // fails; with 12 left it goes on.
    case Goal::Score: return table.pointsAvailable() + stats.score < goal.points;
    // A break goal counts from the current break, not from the total score.
    case Goal::Break: return table.pointsAvailable() + shot.currentBreak < goal.points;
    case Goal::Nothing: break;
    }
    return false;
}

} // namespace

TaskVerdict judgeTaskShot(SimSnooker& table, SnookerTrainingStats& stats)
{
    // This must come first, as the fields of the state read below are settled by it.
    table.applyRule();
    const SimState& shot = table.state();
    stats.addPots(shot.ballPotted);
    if (LocalLevelSettings::level(stats.level).isRulesOn) {
        stats.addScore(shot.pointsEarned);
        if (shot.isNoFoul() && !shot.endOfBreak)
            stats.updateBestBreak(shot.currentBreak);
    }

    const Goal goal = goalOf(stats.level);
    // A goal in points passes only when the break ends, so a player may build on it. Passing is
    // tested before failing: a last pot that clears the table wins a OneVisit level even if it
    // also ends the break.
    if (shot.isGameEnd() || (shot.endOfBreak && isReached(goal, stats)))
        return TaskVerdict::Passed;
    return isOutOfReach(goal, table, stats) ? TaskVerdict::Failed : TaskVerdict::GoesOn;
}

} // namespace brix
