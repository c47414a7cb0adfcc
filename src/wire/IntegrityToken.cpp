/*
 * Pads the device id to whole blocks, enciphers it in place and writes the result as Base64. Equal
 * ids give equal tokens.
 */
#include "wire/IntegrityToken.h"

#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/memxor.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace brix::wire {

std::string integrityToken(std::string_view playerId, std::string_view deviceId)
{
    // Starts as zeros, which fill the end of the key when the player id is shorter than eight
    // bytes.
    std::array<std::uint8_t, DES_KEY_SIZE> key{};
    std::ranges::copy(playerId.substr(0, key.size()), key.begin());
    des_ctx cipher{};
    des_set_key(&cipher, key.data()); // A weak key is reported but still works.

    std::vector<std::uint8_t> bytes(deviceId.begin(), deviceId.end());
    // Adds 1 to 8 bytes that each hold their count: 13 bytes get three 3s, and 16 get eight 8s.
    const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.resize(bytes.size() + padding, static_cast<std::uint8_t>(padding));

    const std::uint8_t* previous = key.data(); // The key is the initialisation vector too.
    for (std::size_t at = 0; at < bytes.size(); at += DES_BLOCK_SIZE) {
        std::uint8_t* block = &bytes[at];
        memxor(block, previous, DES_BLOCK_SIZE);
        des_encrypt(&cipher, DES_BLOCK_SIZE, block, block);
        // Points at the block just enciphered, which the next one is mixed with.
        previous = block;
    }

    std::string token(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(token.data(), bytes.size(), bytes.data());
    return token;
}

} // namespace brix::wire
