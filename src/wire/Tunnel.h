#pragma once

// The long-polling fallback for a game that cannot open the WebSocket. Every request is a POST to the
// server's HTTP port with the installation key; any status but 200 means that the connection is lost.

#include "wire/Limits.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix::wire {

/// Answers with the session id, as text. The other paths take it as the query "?session=<id>".
inline constexpr char tunnelOpenPath[] = "/tunnel/open";
/// The body is frames. A game has one of these under way at a time, which keeps its messages in order.
inline constexpr char tunnelSendPath[] = "/tunnel/send";
/// Answers with frames as soon as there are any, or with none after `tunnelPollTime`.
inline constexpr char tunnelPollPath[] = "/tunnel/poll";
inline constexpr char tunnelClosePath[] = "/tunnel/close";
inline constexpr char tunnelSessionKey[] = "session";

constexpr std::chrono::seconds tunnelPollTime{20};
/// A session that has had no poll under way for this long is dead.
constexpr std::chrono::seconds tunnelIdleTime{20};
/// The frames of one request or answer together.
constexpr std::size_t maxTunnelBodyBytes = 1024 * 1024;

/// Adds an encoded message to a body, behind its length in four bytes, most significant first.
void appendFrame(std::string& body, std::string_view message);

/// The messages of a body; nothing when a frame is cut short or longer than `maxMessageBytes`.
std::optional<std::vector<std::string>> splitFrames(std::string_view body);

} // namespace brix::wire
