#pragma once

#include "server/Allowance.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace brix::server {

/// Keeps one address, and all uploads together, from using up the server.
class Admission {
public:
    /// Gives back what was granted when it goes, which must be before the `Admission` does. Null is a
    /// refusal.
    using Ticket = std::shared_ptr<const void>;

    /// Many players may share an address.
    static constexpr int maxConnectionsPerAddress = 256;
    static constexpr int requestsPerSecond = 200;
    static constexpr std::size_t maxUploadBytes = 64 * 1024 * 1024;

    explicit Admission(Clock clock);

    Ticket admitConnection(const std::string& address);
    bool admitRequest(const std::string& address);
    /// Room for a body. Those as small as a save always get it, so that large uploads cannot block saving.
    Ticket admitBody(std::size_t bytes);
    /// Forgets the addresses that have been quiet for a while.
    void tick();

private:
    struct Visitor {
        int connections = 0;
        Allowance requests{requestsPerSecond};
    };

    Clock m_clock;
    std::unordered_map<std::string, Visitor> m_visitors;
    std::size_t m_uploadBytes = 0;
};

} // namespace brix::server
