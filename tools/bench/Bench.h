#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brix::bench {

/// The number that may follow a benchmark's name on the command line.
using Amount = std::optional<long>;

/// Prints one `name value` line.
void report(std::string_view name, double value);

/// Prints and gives a seed: that in the environment variable BRIX_SEED, or else a random one.
std::uint64_t chooseSeed();

/// The most memory that the process has held.
double peakMegabytes(int processId);
/// The memory that the process holds now.
double residentMegabytes(int processId);

/// The value that `share` (0 to 1) of the samples do not exceed; 0 without samples.
double percentile(std::vector<double> samples, double share);

} // namespace brix::bench
