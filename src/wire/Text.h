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

} // namespace brix::wire
