#pragma once

#include "wire/Limits.h"

#include <optional>
#include <string>
#include <string_view>

namespace brix::wire {

/// The characters of a UTF-8 text; nothing when it is not well formed.
std::optional<std::u32string> decodeUtf8(std::string_view text);

bool isUtf8(std::string_view text);

/// The longest start of a UTF-8 text that fits into `maxBytes` without splitting a character.
std::string clipText(std::string_view text, std::size_t maxBytes = maxTextBytes);

/// A game room is named after its creator and a number in brackets, which tells apart the rooms that one
/// player makes: "id(123)". An id may hold brackets itself, so only the last pair counts.
std::string roomName(std::string_view creator, long long number);

/// The creator's id in a room name; nothing when the name is not made as `roomName` makes it.
std::optional<std::string_view> roomCreator(std::string_view name);

} // namespace brix::wire
