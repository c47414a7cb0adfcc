#pragma once

#include <span>

namespace brix {

/// The last step of the master bus. Everything that plays is summed first, without clipping, and then
/// turned down here: by a fixed headroom, and further at once whenever a moment would still pass the
/// ceiling, coming back up slowly after it.
class Limiter {
public:
    /// About -3 dB: room for the effects that come together over the music.
    static constexpr float headroom = 0.7F;
    /// About -1 dB of full scale, which no moment passes.
    static constexpr float ceiling = 0.89F;

    explicit Limiter(int sampleRate);

    /// Pairs of samples, left and right.
    void process(std::span<float> stereo);

private:
    /// Of what is left between the gain and 1, each pair of samples.
    float m_recovery;
    float m_gain = 1;
};

} // namespace brix
