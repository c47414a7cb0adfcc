#include "server/net/Admission.h"

namespace brix::server {

Admission::Admission(Clock clock)
    : m_clock(std::move(clock))
{}

Admission::Ticket Admission::admitConnection(const std::string& address)
{
    Visitor& visitor = m_visitors[address];
    if (visitor.connections == maxConnectionsPerAddress || !admitRequest(address))
        return nullptr;
    ++visitor.connections;
    return {this, [&visitor](const void*) { --visitor.connections; }};
}

bool Admission::admitRequest(const std::string& address)
{
    return m_visitors[address].requests.spend(1, m_clock());
}

Admission::Ticket Admission::admitBody(std::size_t bytes)
{
    constexpr std::size_t smallBodyBytes = 64 * 1024;
    const std::size_t counted = bytes > smallBodyBytes ? bytes : 0;
    if (m_uploadBytes + counted > maxUploadBytes)
        return nullptr;
    m_uploadBytes += counted;
    return {this, [this, counted](const void*) { m_uploadBytes -= counted; }};
}

void Admission::tick()
{
    std::erase_if(m_visitors, [now = m_clock()](const auto& entry) {
        return entry.second.connections == 0 && entry.second.requests.isFull(now);
    });
}

} // namespace brix::server
