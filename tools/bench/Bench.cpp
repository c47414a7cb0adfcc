/*
 * Shared helpers of the benchmarks: they print results and the seed to standard output, read a
 * process's memory use from Linux's /proc, and pick percentiles.
 */
#include "Bench.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>

namespace brix::bench {

void report(std::string_view name, double value)
{
    // Whole numbers get up to 15 digits, so that a count such as 1234567 is not printed as
    // 1.2346e+06.
    const int digits = value == std::floor(value) ? 15 : 5;
    std::cout << name << ' ' << std::setprecision(digits) << value << std::endl;
}

std::uint64_t chooseSeed()
{
    const char* given = std::getenv("BRIX_SEED");
    // A value that is not a number gives seed 0.
    const std::uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    std::cout << "seed " << seed << std::endl;
    return seed;
}

namespace {

double statusMegabytes(int processId, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    // If the process or the field does not exist, the stream has already failed and the result is
    // 0.
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace

double peakMegabytes(int processId)
{
    return statusMegabytes(processId, "VmHWM:");
}

double residentMegabytes(int processId)
{
    return statusMegabytes(processId, "VmRSS:");
}

double percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // Nearest rank, counted from 1: a share of 0.95 of 10 samples gives 9.5, rounded up to the
    // 10th.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    // The clamp lets a share of 0 give the smallest sample.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

} // namespace brix::bench
