#include "ServerProcess.h"

#include "bench/Bench.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <utility>

namespace brix::bench {

bool inScratchFolder(const char* name, const std::function<bool(const std::filesystem::path&)>& measure)
{
    if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    std::string dataFolder = std::filesystem::temp_directory_path() / "brix-bench-XXXXXX";
    bool sound = false;
    try {
        if (!mkdtemp(dataFolder.data()))
            throw std::runtime_error("cannot make " + dataFolder);
        sound = measure(dataFolder);
    } catch (const std::exception& fault) {
        std::cerr << name << ": " << fault.what() << '\n';
    }
    std::filesystem::remove_all(dataFolder);
    return sound;
}

namespace {

/// What the server keeps back from its descriptor limit at most: for the HTTP port and for its own files.
constexpr rlim_t descriptorsKeptBack = 1024 + 32;

/// The descriptor limits that let the server hold `connections` on its game port, and no less than those of
/// this process.
rlimit descriptorsFor(std::size_t connections)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t wanted = connections + descriptorsKeptBack;
    if (connections > 0 && limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        limit.rlim_max = wanted;
    limit.rlim_cur = limit.rlim_max;
    return limit;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::size_t connections)
{
    const rlimit descriptors = descriptorsFor(connections);
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("../bin/brix-server");
    int log[2];
    if (pipe2(log, O_CLOEXEC) != 0 || (m_pid = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);       // An interrupted benchmark leaves no server behind.
        std::signal(SIGXFSZ, SIG_IGN);          // After `fillDisk` a write fails, as it does on a full disk.
        setrlimit(RLIMIT_NOFILE, &descriptors); // Checked by the parent once the server listens.
        dup2(log[1], STDERR_FILENO);
        execl(program.c_str(), "brix-server", "--data", dataFolder.c_str(), "--http-port", "0", "--game-port",
              "0", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(log[1]);
    m_log.reset(fdopen(log[0], "r"));
    if (std::fscanf(m_log.get(), "%*[^,], HTTP port %hu, game port %hu", &m_httpPort, &m_gamePort) != 2) {
        stop();
        throw std::runtime_error(program.string() + " did not start");
    }
    if (rlimit given{};
        prlimit(m_pid, RLIMIT_NOFILE, nullptr, &given) == 0 && given.rlim_max < descriptors.rlim_max)
        std::cerr << "brix-server may open only " << given.rlim_max << " descriptors, fewer than the "
                  << descriptors.rlim_max << " that " << connections
                  << " connections take: raising its hard limit takes CAP_SYS_RESOURCE, which this lacks\n";
    m_logReader = std::jthread([log = fileno(m_log.get())] {
        char discarded[4096];
        while (::read(log, discarded, sizeof discarded) > 0) {
        }
    });
}

void ServerProcess::fillDisk() const
{
    constexpr rlimit noBytes{0, 0};
    if (prlimit(m_pid, RLIMIT_FSIZE, &noBytes, nullptr) != 0)
        throw std::runtime_error("cannot limit the server's files");
}

double ServerProcess::peakMegabytes() const
{
    return bench::peakMegabytes(m_pid);
}

bool ServerProcess::end(int signal)
{
    const pid_t pid = std::exchange(m_pid, 0);
    int status = 0;
    return pid > 0 && kill(pid, signal) == 0 && waitpid(pid, &status, 0) == pid && status == 0;
}

} // namespace brix::bench
