/*
 * Counts connections, requests and upload bytes per visitor, and upload bytes also per key and in
 * total. What is held for a time is granted as a ticket whose deleter takes it off the counts
 * again. Requests are instead spent from an allowance.
 */
#include "server/net/Admission.h"

#include <algorithm>

namespace brix::server {

Admission::Admission(Clock clock)
    : m_clock(std::move(clock))
{}

std::optional<std::string> Admission::visitorOf(const boost::asio::ip::address& address)
{
    namespace ip = boost::asio::ip;
    // Unwrapped first, so that a mapped loopback address meets the loopback test as IPv4.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return visitorOf(ip::make_address_v4(ip::v4_mapped, address.to_v6()));
    if (address.is_loopback())
        return std::nullopt;
    if (address.is_v4())
        return address.to_string();
    ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return ip::address_v6(bytes).to_string() + "/64";
}

Admission::Ticket Admission::admitConnection(const std::string& address)
{
    Visitor& visitor = m_visitors[address];
    // A new connection also costs one request, though not when the connection limit has already
    // refused it.
    if (visitor.connections == maxConnectionsPerAddress || !admitRequest(address))
        return nullptr;
    ++visitor.connections;
    return {this, [&visitor](const void*) { --visitor.connections; }};
}

bool Admission::admitRequest(const std::string& address)
{
    return m_visitors[address].requests.spend(1, m_clock());
}

Admission::Ticket Admission::admitBody(const std::string& address, const std::string& keyHash,
                                       std::size_t bytes)
{
    std::size_t& ofKey = m_uploadBytesOfKey[keyHash];
    std::size_t* ofAddress = address.empty() ? nullptr : &m_visitors[address].uploadBytes;
    // Reaching a limit exactly is allowed: with 3 MiB held by a key, 1 MiB more fits and 2 MiB
    // does not.
    if (ofKey + bytes > maxUploadBytesPerKey ||
        (ofAddress && *ofAddress + bytes > maxUploadBytesPerAddress) ||
        m_uploadBytes + bytes > maxUploadBytes) {
        // The lookup above may have just created this entry.
        if (ofKey == 0)
            m_uploadBytesOfKey.erase(keyHash);
        return nullptr;
    }
    ofKey += bytes;
    if (ofAddress)
        *ofAddress += bytes;
    m_uploadBytes += bytes;
    // The address is not forgotten meanwhile, since the upload's connection holds a ticket of it.
    return {this, [this, keyHash, ofAddress, bytes](const void*) {
                m_uploadBytes -= bytes;
                if (ofAddress)
                    *ofAddress -= bytes;
                if ((m_uploadBytesOfKey[keyHash] -= bytes) == 0)
                    m_uploadBytesOfKey.erase(keyHash);
            }};
}

void Admission::tick()
{
    // Tickets point into these entries, so one with connections or uploads must stay; one with a
    // partly spent allowance stays too, or forgetting it would wipe out what was spent.
    std::erase_if(m_visitors, [now = m_clock()](const auto& entry) {
        return entry.second.connections == 0 && entry.second.uploadBytes == 0 &&
               entry.second.requests.isFull(now);
    });
}

} // namespace brix::server
