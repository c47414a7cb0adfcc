#pragma once

#include <cstdint>
#include <random>

namespace brix {

/// The game's one source of chance. The same seed gives the same numbers on every system.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {}

    /// From 0 up to, but without, 1.
    double real() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * real(); }
    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(real() * count); }
    /// 64 random bits, such as the seed of another generator.
    std::uint64_t bits() { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};

} // namespace brix
