#pragma once

// Small peers of a brix-server process on loopback, for the trials that attack it or cut it off. Each
// waits a few seconds at most for an answer.

#include "server/Http.h"
#include "wire/Messages.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace brix::bench {

struct HttpAnswer {
    int status = 0; ///< 0 when the connection ended without an answer.
    std::string body;
};

/// The request as a game writes it, one per connection.
std::string requestText(const server::HttpRequest& request);
/// Sends those bytes, as they are, and reads the answer; none when nobody listens.
HttpAnswer sendRequest(std::uint16_t port, const std::string& bytes);
inline HttpAnswer sendRequest(std::uint16_t port, const server::HttpRequest& request)
{
    return sendRequest(port, requestText(request));
}

/// One connection to the game server, by its WebSocket or through the tunnel, with an installation key.
class GameLine {
public:
    static std::unique_ptr<GameLine> webSocket(std::uint16_t gamePort, const std::string& authorization);
    static std::unique_ptr<GameLine> tunnel(std::uint16_t httpPort, const std::string& authorization);
    virtual ~GameLine() = default;

    /// False once the server has closed the line.
    virtual bool send(const wire::ClientMessage& message) = 0;
    /// Raw bytes as one message, which the server may well refuse.
    virtual bool sendBytes(const std::string& bytes) = 0;
    /// The next message, or nothing when the line ends or stays quiet.
    virtual std::optional<wire::ServerMessage> next() = 0;
    /// The next message of that kind, skipping others.
    template <class Message>
    std::optional<Message> await()
    {
        while (const std::optional<wire::ServerMessage> message = next()) {
            if (const auto* wanted = std::get_if<Message>(&*message))
                return *wanted;
        }
        return std::nullopt;
    }
};

} // namespace brix::bench
