#pragma once

// The made-up players of the server benchmark, each known by a number.

#include <chrono>
#include <filesystem>
#include <string>

namespace brix::bench {

using Stopwatch = std::chrono::steady_clock;

inline double millisecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

std::string playerId(long player);
std::string authorization(long player);

/// A record of the usual size, whose figures move with the stamp.
std::string playerRecord(long player, long stamp);

/// Stores the players from 0 up, each with a key and a save, before a server opens the folder.
void storePlayers(const std::filesystem::path& dataFolder, long count);

} // namespace brix::bench
