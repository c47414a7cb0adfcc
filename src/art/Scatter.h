#pragma once

#include <random>

namespace brix {

/// Irregularity for a pattern, such as wood grain. It gives the same numbers every time it is made.
class Scatter {
public:
    explicit Scatter(unsigned seed = 1)
        : m_engine(seed * 7919 + 104729)
    {}

    double between(double low, double high)
    {
        return low + (high - low) * static_cast<double>(m_engine()) / std::minstd_rand::max();
    }

private:
    std::minstd_rand m_engine;
};

} // namespace brix
