#pragma once

#include "server/Allowance.h"

#include <boost/asio/ip/address.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace brix::server {

/// Keeps one address, one key, and all uploads together, from using up the server.
class Admission {
public:
    /// Gives back what was granted when it goes, which must be before the `Admission` does. Null is a
    /// refusal.
    using Ticket = std::shared_ptr<const void>;

    /// Many players may share an address.
    static constexpr int maxConnectionsPerAddress = 256;
    static constexpr int requestsPerSecond = 200;
    /// Bodies as small as a save are always let in, so that large uploads cannot block saving.
    static constexpr std::size_t smallBodyBytes = 64 * 1024;
    /// Two of the largest uploads at once.
    static constexpr std::size_t maxUploadBytesPerKey = 4 * 1024 * 1024;
    static constexpr std::size_t maxUploadBytesPerAddress = 16 * 1024 * 1024;
    static constexpr std::size_t maxUploadBytes = 256 * 1024 * 1024;

    explicit Admission(Clock clock);

    /// Whom a peer's limits are counted for: nobody on loopback, where a proxy speaks for everybody; an IPv4
    /// peer of an IPv6 socket as itself; and an IPv6 peer with the rest of its /64, which one subscriber
    /// gets whole and can fill with as many addresses as it likes.
    static std::optional<std::string> visitorOf(const boost::asio::ip::address& address);

    Ticket admitConnection(const std::string& address);
    bool admitRequest(const std::string& address);
    /// Room for a body that is larger than `smallBodyBytes`, from an address (empty on loopback, which has no
    /// limit of its own) with the hash of a key, which the caller has checked as far as it can.
    Ticket admitBody(const std::string& address, const std::string& keyHash, std::size_t bytes);
    /// Forgets the addresses that have been quiet for a while.
    void tick();

private:
    struct Visitor {
        int connections = 0;
        std::size_t uploadBytes = 0;
        Allowance requests{requestsPerSecond};
    };

    Clock m_clock;
    std::unordered_map<std::string, Visitor> m_visitors;
    std::unordered_map<std::string, std::size_t> m_uploadBytesOfKey;
    std::size_t m_uploadBytes = 0;
};

} // namespace brix::server
