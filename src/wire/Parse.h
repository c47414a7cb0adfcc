#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace brix::wire {

/// Far more than any record needs, and far less than exhausts a stack.
constexpr std::size_t defaultMaxDepth = 32;

/// The only way that JSON or CBOR from outside should be parsed: reading, copying and printing a tree all
/// recurse, so a few kilobytes of brackets would crash whoever holds it. Gives nothing for malformed input
/// and for input with more than `maxDepth` lists or objects inside each other.
std::optional<nlohmann::json> parseJson(std::string_view text, std::size_t maxDepth = defaultMaxDepth);

/// Takes what `nlohmann::json::to_cbor` writes: no tags and no indefinite lengths.
std::optional<nlohmann::json> parseCbor(std::string_view bytes, std::size_t maxDepth = defaultMaxDepth);

} // namespace brix::wire
