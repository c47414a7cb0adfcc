#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace brix {

/// Speech as a mono MP3 file of 4 kB a second; empty on failure.
QByteArray encodeMp3(std::span<const std::int16_t> samples, int sampleRate);

/// The MP3 frames that the file begins with, without its tag and no longer than `maxSeconds`. A stranger's
/// bytes can thus neither reach the decoder of another format nor unpack to a huge size.
QByteArray leadingMp3Frames(const QByteArray& file, double maxSeconds);

} // namespace brix
