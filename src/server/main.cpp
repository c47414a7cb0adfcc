#include "server/CommandLine.h"

#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace {

using namespace brix::server;

constexpr int exitBadUsage = 2;

void logLine(std::string_view line)
{
    std::cerr << "brix-server: " + std::string(line) + '\n';
}

/// Every player takes a descriptor, and the usual allowance is a thousand.
void allowManyConnections()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void serveUntilSignalled(ServerOptions options)
{
    // Blocked before the server's threads start, so that they inherit it and the signals come here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN); // A log that nobody reads any more is no reason to die.

    options.log = logLine;
    const Server server(options);
    logLine("listening on " + options.listenAddress + ", HTTP port " + std::to_string(server.httpPort()) +
            ", game port " + std::to_string(server.gamePort()) + ", data in " + options.dataFolder.string());
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "brix-server " BRIX_VERSION "\n";
        return EXIT_SUCCESS;
    }
    try {
        const std::optional<ServerOptions> options = parseCommandLine({argv + 1, argv + argc});
        if (!options) {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        allowManyConnections();
        serveUntilSignalled(*options);
        logLine("stopped");
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        logLine(std::string(mistake.what()) + "; try --help");
        return exitBadUsage;
    } catch (const std::exception& fault) {
        logLine(fault.what());
        return EXIT_FAILURE;
    }
}
