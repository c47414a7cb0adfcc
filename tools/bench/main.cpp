#include "Bench.h"
#include "EngineBench.h"
#include "platform/SystemInfo.h"
#include "server/ServerBench.h"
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
    const Amount amount = argc == 3 ? Amount{std::atol(argv[2])} : std::nullopt;
    const bool wellFormed = (argc == 2 || argc == 3) && amount.value_or(1) > 0;
    for (const Benchmark& benchmark : benchmarks) {
        if (wellFormed && benchmark.name == argv[1])
            return benchmark.run(amount) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::ostream& out = help ? std::cout : std::cerr;
    out << "usage: brix-bench NAME [AMOUNT]\n";
    for (const Benchmark& benchmark : benchmarks)
        out << "  " << benchmark.name << ": " << benchmark.summary << '\n';
    return help ? EXIT_SUCCESS : 2;
}
