#include "platform/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace brix {
namespace {

/// How long the gain takes to come most of the way back after a peak.
constexpr float recoverySeconds = 0.25F;

} // namespace

Limiter::Limiter(int sampleRate)
    : m_recovery(1 - std::exp(-1 / (recoverySeconds * static_cast<float>(sampleRate))))
{}

void Limiter::process(std::span<float> stereo)
{
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        float& left = stereo[i];
        float& right = stereo[i + 1];
        if (!std::isfinite(left) || !std::isfinite(right))
            left = right = 0;
        left *= headroom;
        right *= headroom;
        const float peak = std::max(std::abs(left), std::abs(right));
        if (peak * m_gain > ceiling)
            m_gain = ceiling / peak;
        // Clamped as well, for the last bit of rounding.
        left = std::clamp(left * m_gain, -ceiling, ceiling);
        right = std::clamp(right * m_gain, -ceiling, ceiling);
        m_gain += (1 - m_gain) * m_recovery;
    }
}

} // namespace brix
