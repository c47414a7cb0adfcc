/*
 * Decides which ids and nicknames are acceptable, and turns an installation key into the hash that
 * stands for it. Both name checks share `visibleLength`, which works on decoded characters, not
 * bytes.
 */
#include "server/Identity.h"

#include "server/Encoding.h"
#include "wire/Text.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <cstdint>

namespace brix::server {
namespace {

constexpr std::size_t maxNicknameCharacters = 20;
constexpr std::size_t keyDigits = 64;

bool isControl(char32_t c)
{
    // Covers the ASCII and Latin-1 control ranges, and the Unicode line and paragraph separators.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

/// Spaces of any width, down to none.
bool isBlank(char32_t c)
{
    constexpr std::u32string_view others = U" \u00a0\u1680\u202f\u205f\u2060\u3000\ufeff";
    return (c >= 0x2000 && c <= 0x200f) || others.find(c) != others.npos;
}

/// Nothing unless the text is well formed, shows something and has no control characters.
std::optional<std::size_t> visibleLength(std::string_view text)
{
    const auto characters = wire::decodeUtf8(text);
    // An empty text is refused here as well, since `all_of` is true of no characters.
    if (!characters || std::ranges::any_of(*characters, isControl) ||
        std::ranges::all_of(*characters, isBlank))
        return std::nullopt;
    return characters->size();
}

} // namespace

bool isPlayerId(std::string_view text)
{
    // This limit counts bytes, while a nickname's counts characters: 20 letters of two bytes each
    // still make a nickname.
    return text.size() <= wire::maxPlayerIdBytes && visibleLength(text) &&
           !text.starts_with(housePlayerPrefix);
}

bool isNickname(std::string_view text)
{
    const auto length = visibleLength(text);
    return length && *length <= maxNicknameCharacters;
}

std::optional<std::string> hashOfKey(std::string_view authorization)
{
    constexpr std::string_view scheme = "Bearer ";
    if (!authorization.starts_with(scheme))
        return std::nullopt;
    // The same key in either case is the same installation.
    std::string key(authorization.substr(scheme.size()));
    // Must come before the hash, or the two cases would give different hashes. Other letters pass
    // through unchanged and fail the digit check below.
    std::ranges::transform(key, key.begin(), [](char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c; });
    if (key.size() != keyDigits || key.find_first_not_of("0123456789abcdef") != key.npos)
        return std::nullopt;

    sha256_ctx hasher{};
    sha256_init(&hasher);
    // Hashes the 64 digits as text, not the 32 bytes that they spell; changing that would change
    // every player's hash.
    sha256_update(&hasher, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&hasher, digest.size(), reinterpret_cast<std::uint8_t*>(digest.data()));
    return toHex(digest);
}

} // namespace brix::server
