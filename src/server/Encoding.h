#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brix::server {

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);
std::string toHex(std::string_view bytes);

/// Nothing unless the whole text is a decimal number that fits.
std::optional<long long> toInteger(std::string_view text);

} // namespace brix::server
