#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace brix::server {

using Time = std::chrono::milliseconds;

/// The server's logic reads no clock of its own, so a test can step this one by hand.
using Clock = std::function<Time()>;

/// Takes one line for the operator. The socket shell calls it from both of its threads.
using Log = std::function<void(std::string_view)>;

inline void discardLog(std::string_view) {}

} // namespace brix::server
