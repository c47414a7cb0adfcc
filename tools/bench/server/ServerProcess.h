#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace brix::bench {

/// Raises this process's descriptor limit as far as it goes, runs `measure` in a new data folder and removes
/// the folder. False when `measure` is, or when it throws, which is reported under `name`.
bool inScratchFolder(const char* name, const std::function<bool(const std::filesystem::path&)>& measure);

/// The brix-server of this build, running on free ports.
class ServerProcess {
public:
    /// Returns once the server listens. When `connections` is more than the hard descriptor limit lets the
    /// server hold, that limit is raised for the server alone, which takes CAP_SYS_RESOURCE (root's, unless a
    /// container has withheld it); when it cannot be, that is said on the standard error.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::size_t connections = 0);
    ~ServerProcess() { stop(); }

    std::uint16_t httpPort() const { return m_httpPort; }
    std::uint16_t gamePort() const { return m_gamePort; }
    double peakMegabytes() const;
    /// True when SIGTERM has ended it cleanly.
    bool stop() { return end(SIGTERM); }
    /// From now on it can write to no file.
    void fillDisk() const;
    /// Ends it with no chance to tidy up.
    void crash() { end(SIGKILL); }

private:
    bool end(int signal);

    pid_t m_pid = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> m_log{nullptr, std::fclose};
    std::uint16_t m_httpPort = 0;
    std::uint16_t m_gamePort = 0;
    /// Reads what the server logs after it has started, which nobody needs, so that a full pipe never holds
    /// up the thread that logs. Ends when the server does.
    std::jthread m_logReader;
};

} // namespace brix::bench
