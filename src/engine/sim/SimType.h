#pragma once

#include <optional>
#include <string_view>

namespace brix {

/// The three games.
enum class SimType { Snooker, Pool8, Pool9 };

/// "snooker", "pool8" or "pool9", as messages and files name the game.
std::string_view toWord(SimType type);
std::optional<SimType> simTypeFromWord(std::string_view word);

} // namespace brix
