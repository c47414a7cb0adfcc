#pragma once

#include <string>
#include <string_view>

namespace brix::wire {

/// The token that goes with an uploaded save or match record: the device id, enciphered with DES-CBC
/// under the first eight bytes of the player id, in Base64. Both ids are public, so it guards against
/// damage only; the installation key is what proves the sender.
std::string integrityToken(std::string_view playerId, std::string_view deviceId);

} // namespace brix::wire
