#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace brix {

/// The enumerator that `word` names, given the words of an enumeration in its own order.
template <typename Enum>
std::optional<Enum> enumFromWord(std::span<const std::string_view> words, std::string_view word)
{
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        return std::nullopt;
    return static_cast<Enum>(found - words.begin());
}

} // namespace brix
