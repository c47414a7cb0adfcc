#include "Trials.h"
#include "catalog/LocalLevelSettings.h"
#include "driver/Shots.h"

namespace brix::bench {

bool runTasks(Amount lastTask)
{
    constexpr long all = LocalLevelSettings::numberOfLevels;
    const long tasks = std::min(lastTask.value_or(all), all);
    int unsolved = 0;
    for (int level = 1; level <= tasks; ++level) {
        const auto shots = test::solveTask(level);
        report("task_" + std::to_string(level) + "_shots", shots ? static_cast<double>(shots->size()) : 0);
        unsolved += !shots;
    }
    report("unsolved", unsolved);
    return unsolved == 0;
}

} // namespace brix::bench
