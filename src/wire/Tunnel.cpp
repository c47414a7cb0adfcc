/*
 * Writes and reads frames with a length in front; both directions must agree on `lengthBytes` and
 * the byte order.
 */
#include "wire/Tunnel.h"

#include <cstdint>

namespace brix::wire {

constexpr std::size_t lengthBytes = 4;

void appendFrame(std::string& body, std::string_view message)
{
    // The shifts run 24, 16, 8, 0, so 258 bytes give 00 00 01 02.
    for (std::size_t byte = lengthBytes; byte-- > 0;)
        body.push_back(static_cast<char>(message.size() >> 8 * byte));
    body += message;
}

std::optional<std::vector<std::string>> splitFrames(std::string_view body)
{
    std::vector<std::string> messages;
    while (body.size() >= lengthBytes) {
        std::size_t length = 0;
        for (const char byte : body.substr(0, lengthBytes))
            length = length << 8 | static_cast<std::uint8_t>(byte);
        body.remove_prefix(lengthBytes);
        // Checked first, because `substr` would silently shorten a frame that is cut off.
        if (length > body.size() || length > maxMessageBytes)
            return std::nullopt;
        messages.emplace_back(body.substr(0, length));
        body.remove_prefix(length);
    }
    // One to three bytes are left of a length. An empty body gives an empty list.
    if (!body.empty())
        return std::nullopt;
    return messages;
}

} // namespace brix::wire
