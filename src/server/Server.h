#pragma once

#include "server/Environment.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace brix::server {

inline constexpr char storeFileName[] = "brix.sqlite3";

struct ServerOptions {
    /// Made if it is missing. Several servers may share one.
    std::filesystem::path dataFolder;
    std::string listenAddress = "127.0.0.1";
    /// 0 takes a free port.
    std::uint16_t httpPort = 0;
    std::uint16_t gamePort = 0;
    /// The root under which games reach the server; empty for whatever host each request names.
    std::string publicUrl;
    /// How long a player waits alone for a quick match before a robot is called for.
    Time robotAfter = std::chrono::seconds(12);
    /// The descriptors that the server may use; 0 for the process's limit. Some are kept back for the HTTP
    /// port and the store, and game connections beyond the rest are turned away at once.
    std::size_t descriptors = 0;
    Log log = discardLog;
};

/// The back end and the game server on real sockets, serving from construction to destruction. It has two
/// threads of its own: one for the sockets and the game server, and one for the store, so that no shot
/// ever waits for the disk.
class Server {
public:
    /// Throws `std::runtime_error`, worded for the operator, when a port or the folder cannot be used.
    explicit Server(ServerOptions options);
    /// Closes every connection, and waits only for the write that is under way.
    ~Server();

    std::uint16_t httpPort() const;
    std::uint16_t gamePort() const;
    /// How many game connections it holds at most.
    std::size_t maxGameConnections() const;

private:
    class Running;
    std::unique_ptr<Running> m_running;
};

} // namespace brix::server
