#pragma once

#include "ui/screen/SnookerTrainingStats.h"

namespace brix {

class SimSnooker;

enum class TaskVerdict { GoesOn, Passed, Failed };

/// Judges the shot that has come to rest, adds it to `stats` and says what it means for their level.
/// Only the clock is left to the caller.
TaskVerdict judgeTaskShot(SimSnooker& table, SnookerTrainingStats& stats);

} // namespace brix
