#pragma once

#include "wire/Messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace brix::wire {

/// The bytes of one WebSocket message or tunnel frame. The sender keeps to wire/Limits.h: the other end
/// will not decode a message that goes beyond them.
std::string encode(const ClientMessage& message);
std::string encode(const ServerMessage& message);

/// Nothing when the bytes are malformed, of an unknown kind or beyond a limit.
std::optional<ClientMessage> decodeClientMessage(std::string_view bytes);
std::optional<ServerMessage> decodeServerMessage(std::string_view bytes);

} // namespace brix::wire
