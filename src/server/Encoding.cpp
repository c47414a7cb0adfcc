/*
 * Converts between raw bytes and text with Nettle, and reads whole numbers strictly. Malformed
 * input gives an empty optional, not an exception.
 */
#include "server/Encoding.h"

#include <nettle/base16.h>
#include <nettle/base64.h>

#include <charconv>
#include <cstdint>

namespace brix::server {

std::string toBase64(std::string_view bytes)
{
    // The length includes the padding: 4 bytes make 8 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    // An upper bound, cut to the real length below: 8 characters reserve 6 bytes but may hold only
    // 4.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = 0;
    auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
    if (!base64_decode_update(&decoder, &length, out, text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    std::string text(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
    base16_encode_update(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

std::optional<long long> toInteger(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test refuses trailing text, as in "12x"; the first refuses an empty text and a
    // number that overflows.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace brix::server
