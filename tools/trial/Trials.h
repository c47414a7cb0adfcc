#pragma once

#include "bench/Bench.h"

/// The benchmarks that play the whole game. Each returns false when a figure that must be zero is not.
namespace brix::bench {

/// Searches for the shots that pass each snooker task, up to the task with that number.
bool runTasks(Amount lastTask);

} // namespace brix::bench
