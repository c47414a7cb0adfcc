/*
 * Decodes and clips UTF-8 and converts between room names and their creators. `isUtf8` falls back
 * on `decodeUtf8` beyond ASCII, so both accept the same texts, while `clipText` looks only at
 * continuation bits and does not validate.
 */
#include "wire/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace brix::wire {
namespace {

bool isContinuation(char byte)
{
    return (byte & 0xc0) == 0x80;
}

} // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    // Indexed by length in bytes, to refuse characters written longer than needed: C0 80 decodes
    // to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> leastOfLength = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text.front());
        const auto ones = static_cast<std::size_t>(std::countl_one(lead));
        const std::size_t length = std::max<std::size_t>(ones, 1);
        // The leading one bits give the length, with none for ASCII. Exactly one marks a
        // continuation byte, which cannot begin a character.
        if (ones == 1 || length >= leastOfLength.size() || length > text.size())
            return std::nullopt;
        char32_t c = lead & (0x7fU >> ones);
        for (const char byte : text.substr(1, length - 1)) {
            if (!isContinuation(byte))
                return std::nullopt;
            c = c << 6 | (byte & 0x3f);
        }
        const bool surrogate = c >= 0xd800 && c <= 0xdfff;
        if (c < leastOfLength[length] || c > 0x10ffff || surrogate)
            return std::nullopt;
        characters.push_back(c);
        text.remove_prefix(length);
    }
    return characters;
}

bool isUtf8(std::string_view text)
{
    const bool ascii = std::ranges::none_of(text, [](char byte) { return byte & 0x80; });
    return ascii || decodeUtf8(text);
}

std::string clipText(std::string_view text, std::size_t maxBytes)
{
    std::size_t end = std::min(text.size(), maxBytes);
    // A continuation byte just past the cut means that a character would be split, so the cut
    // moves back before its first byte. A two-byte character clipped to one byte leaves nothing.
    while (end > 0 && end < text.size() && isContinuation(text[end]))
        --end;
    return std::string(text.substr(0, end));
}

std::string roomName(std::string_view creator, long long number)
{
    return std::string(creator) + '(' + std::to_string(number) + ')';
}

// The result is a view into `name` and lives no longer than its text. "a(1)(23)" gives "a(1)".
std::optional<std::string_view> roomCreator(std::string_view name)
{
    const std::size_t open = name.rfind('(');
    if (open == std::string_view::npos || open == 0 || !name.ends_with(')'))
        return std::nullopt;
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return name.substr(0, open);
}

} // namespace brix::wire
