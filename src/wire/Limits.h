#pragma once

#include <cstddef>

namespace brix::wire {

/// One encoded message, in either direction.
constexpr std::size_t maxMessageBytes = 320 * 1024;
/// All values of one object message together: room for a player record or a voice clip.
constexpr std::size_t maxObjectBytes = 256 * 1024;
/// Every other text: names, variables, public messages.
constexpr std::size_t maxTextBytes = 256;
constexpr std::size_t maxPlayerIdBytes = 128;
/// Entries of an object or of a set of variables, and the length of their keys.
constexpr std::size_t maxEntries = 4;
constexpr std::size_t maxKeyBytes = 32;
/// Any list in a message. The longest is a full buddy list.
constexpr std::size_t maxListLength = 100;
constexpr std::size_t maxBuddies = maxListLength;

} // namespace brix::wire
