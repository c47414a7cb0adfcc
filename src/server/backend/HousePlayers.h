#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brix::server {

// The house players lend robots their profiles until the server has players of its own. They are not
// stored, so they appear on no board. Both functions give a whole player record as JSON text.

std::string anyHouseRecord(std::uint32_t chance);
std::optional<std::string> houseRecord(std::string_view playerId);

} // namespace brix::server
