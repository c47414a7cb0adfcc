#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brix::server {

/// The ids of the house players begin with this, and nobody else's may.
constexpr std::string_view housePlayerPrefix = "brix-house-";

/// Whether a player can have this id.
bool isPlayerId(std::string_view text);

/// Not blank, at most 20 characters, and none of them a control character.
bool isNickname(std::string_view text);

/// The SHA-256, in hex, of the installation key in an Authorization header; nothing without a key. Keys are
/// 256 random bits, so a salt or a slow hash would add nothing.
std::optional<std::string> hashOfKey(std::string_view authorization);

} // namespace brix::server
