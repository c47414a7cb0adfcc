/*
 * Parses JSON and CBOR in two steps: a scan of the raw bytes first bounds the nesting, and only
 * then does the library build a tree. A caller gets the same empty result whichever step refuses
 * the input.
 */
#include "wire/Parse.h"

#include <cstdint>

namespace brix::wire {
namespace {

using nlohmann::json;

// Counts open brackets in a loop, without recursion. It does not match their kinds or check that
// they are closed; "[}" passes here and is left to the parser. With `maxDepth` 2, "[[1]]" passes
// and the third bracket of "[[[" stops the scan.
bool jsonIsShallow(std::string_view text, std::size_t maxDepth)
{
    std::size_t depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Brackets inside strings do not count. There a backslash also skips the character after
        // it, so an escaped quote does not end the string.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            at += c == '\\' ? 1 : 0;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            return false;
        else if ((c == ']' || c == '}') && depth-- == 0)
            return false;
    }
    return true;
}

/// Takes one CBOR item off the front. The library cannot do this check while it parses, because it
/// also recurses where it reports nothing: into tags and into the chunks of a text.
bool skipCborItem(std::string_view& bytes, std::size_t depthLeft)
{
    enum Major { ByteString = 2, TextString, Array, Map, Tag };
    constexpr unsigned oneByteArgument = 24;
    constexpr unsigned eightByteArgument = 27;

    if (bytes.empty())
        return false;
    const unsigned head = static_cast<std::uint8_t>(bytes.front());
    const unsigned major = head >> 5;
    const unsigned minor = head & 0x1f;
    bytes.remove_prefix(1);
    if (major == Tag || minor > eightByteArgument)
        return false;

    // Minor values 24 to 27 announce 1, 2, 4 or 8 bytes of argument; smaller ones are the argument
    // themselves.
    const std::size_t width = minor < oneByteArgument ? 0 : 1U << (minor - oneByteArgument);
    if (width > bytes.size())
        return false;
    std::uint64_t length = width == 0 ? minor : 0;
    for (const char byte : bytes.substr(0, width))
        length = length << 8 | static_cast<std::uint8_t>(byte);
    bytes.remove_prefix(width);

    if (major < ByteString || major > Map)
        return true;
    // Even the smallest item takes one byte, so a longer count cannot be met. This also keeps `2 *
    // length` below from overflowing.
    if (length > bytes.size())
        return false;
    if (major < Array) {
        bytes.remove_prefix(length);
        return true;
    }
    // A list at depth zero fails even when empty: a limit of 1 admits [1] but not [[]].
    for (std::uint64_t items = major == Map ? 2 * length : length; depthLeft > 0 && items > 0; --items) {
        if (!skipCborItem(bytes, depthLeft - 1))
            return false;
    }
    return depthLeft > 0;
}

std::optional<json> unlessDiscarded(json value)
{
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<json>(std::in_place, std::move(value));
}

} // namespace

std::optional<json> parseJson(std::string_view text, std::size_t maxDepth)
{
    if (!jsonIsShallow(text, maxDepth))
        return std::nullopt;
    return unlessDiscarded(json::parse(text, nullptr, /*allow_exceptions=*/false));
}

std::optional<json> parseCbor(std::string_view bytes, std::size_t maxDepth)
{
    // The check uses up a copy, since the parser needs the whole input. Bytes after the first item
    // are left for strict parsing to refuse.
    if (std::string_view rest = bytes; !skipCborItem(rest, maxDepth))
        return std::nullopt;
    return unlessDiscarded(json::from_cbor(bytes, /*strict=*/true, /*allow_exceptions=*/false));
}

} // namespace brix::wire
