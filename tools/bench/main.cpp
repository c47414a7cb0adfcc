#include "Bench.h"
#include "EngineBench.h"
#include "platform/SystemInfo.h"
#include "server/ServerBench.h"
#include "server/Siege.h"
#include "trial/Trials.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace brix::bench;

struct Benchmark {
    std::string_view name;
    std::string_view summary;
    /// False when a figure that must be zero is not. Times are only reported.
    bool (*run)(Amount);
    /// For a benchmark that takes a second amount.
    bool (*runWithTwo)(Amount, Amount) = nullptr;
};

const std::vector<Benchmark> benchmarks = {
    {"engine", "speed and trueness of the table, over AMOUNT random shots", runEngine},
    {"server", "load a real server with AMOUNT players in matches (10000)", runServer},
    {"tasks", "search for shots that pass the first AMOUNT snooker tasks (12)", runTasks},
    {"matches", "play AMOUNT whole matches between two games, and replay them (30)", runMatches},
    {"monkey", "use the whole game at random for AMOUNT minutes of its time (20)", runMonkey},
    {"frames", "time the game's frames at 1920 x 1080, aiming for AMOUNT on each table (300)", runFrames},
    {"hostile", "feed AMOUNT damaged inputs to the game and the server (20000)", runHostile},
    {"crash", "kill a saving game or server AMOUNT times (20)", runCrash},
    {"siege", "AMOUNT honest players in matches (10000) beside AMOUNT2 hostile clients (60)", nullptr,
     runSiege},
};

} // namespace

int main(int argc, char** argv)
{
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::cout << "brix-bench " << brix::linuxEdition().versionNumber.toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    const bool help = first == "--help" || first == "-h";
    const auto amountAt = [&](int at) { return argc > at ? Amount{std::atol(argv[at])} : std::nullopt; };
    const Amount amount = amountAt(2);
    const Amount second = amountAt(3);
    for (const Benchmark& benchmark : benchmarks) {
        const bool wellFormed = argc >= 2 && argc <= (benchmark.runWithTwo ? 4 : 3) &&
                                amount.value_or(1) > 0 && second.value_or(1) >= 0;
        if (!wellFormed || benchmark.name != argv[1])
            continue;
        const bool sound =
            benchmark.runWithTwo ? benchmark.runWithTwo(amount, second) : benchmark.run(amount);
        return sound ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::ostream& out = help ? std::cout : std::cerr;
    out << "usage: brix-bench NAME [AMOUNT [AMOUNT2]]\n";
    for (const Benchmark& benchmark : benchmarks)
        out << "  " << benchmark.name << ": " << benchmark.summary << '\n';
    return help ? EXIT_SUCCESS : 2;
}
