/*
 * Encodes speech with LAME, and trims MP3 files by walking from one frame header to the next
 * without decoding any sound. The size worked out from each header tells where the next one must
 * be. Both functions answer with an empty array when they have nothing usable.
 */
#include "platform/desktop/Mp3.h"

#include <QtEndian>

#include <lame/lame.h>

#include <array>
#include <memory>
#include <optional>

namespace brix {
namespace {

constexpr int speechKbps = 32;
constexpr int frameHeaderBytes = 4;

struct Frame {
    int bytes;
    double seconds;
};

// Works out size and duration from the four header bytes. An MPEG-1 frame of 128 kbps at 44,100 Hz
// has 1152 / 8 * 128 * 1000 / 44,100 = 417 bytes, one more with padding, and lasts about 26 ms.
std::optional<Frame> layer3Frame(quint32 header)
{
    constexpr std::array mpeg1Kbps = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array mpeg2Kbps = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array mpeg1Rates = {44'100, 48'000, 32'000, 0};
    constexpr std::array rateDivisorsByVersion = {4, 0, 2, 1};

    // MPEG-2 halves the MPEG-1 sample rates and MPEG-2.5 quarters them. The reserved version gives
    // 0, which must be turned away before the division below.
    const int divisor = rateDivisorsByVersion[header >> 19 & 3];
    // Asks for the eleven sync bits and for Layer III; the mask leaves the version bits out.
    if ((header & 0xFFE6'0000) != 0xFFE2'0000 || divisor == 0)
        return std::nullopt;
    const bool isMpeg1 = divisor == 1;
    const int kbps = (isMpeg1 ? mpeg1Kbps : mpeg2Kbps)[header >> 12 & 15];
    const int rate = mpeg1Rates[header >> 10 & 3] / divisor;
    // Zero stands for the free and the forbidden bit rate and for the reserved sample rate, none
    // of which gives a frame size.
    if (kbps == 0 || rate == 0)
        return std::nullopt;
    const int samples = isMpeg1 ? 1152 : 576;
    const int padding = header >> 9 & 1;
    return Frame{samples / 8 * kbps * 1000 / rate + padding, static_cast<double>(samples) / rate};
}

qsizetype tagLength(const QByteArray& file)
{
    constexpr int tagHeaderBytes = 10;
    if (!file.startsWith("ID3") || file.size() < tagHeaderBytes)
        return 0;
    qsizetype length = 0;
    // The tag stores its length with seven bits to a byte: 0, 0, 2, 1 is 2 * 128 + 1 = 257, and
    // with the header 267 bytes are skipped. A length beyond the end of the file leaves the caller
    // no frames.
    for (const char sevenBits : file.mid(6, 4))
        length = length << 7 | (sevenBits & 0x7F);
    return tagHeaderBytes + length;
}

} // namespace

QByteArray encodeMp3(std::span<const std::int16_t> samples, int sampleRate)
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    if (!lame || samples.empty())
        return {};
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_brate(lame, speechKbps);
    // The tag would take up a first frame that has to be filled in after encoding.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0)
        return {};

    const int count = static_cast<int>(samples.size());
    const int room = count * 5 / 4 + 2 * 7200; // LAME's worst case for the samples, then for the flush.
    QByteArray file(room, 0);
    auto* out = reinterpret_cast<unsigned char*>(file.data());
    const int body = lame_encode_buffer(lame, samples.data(), samples.data(), count, out, room);
    // The flush writes the last frames right behind the body. An error in either step makes `tail`
    // negative.
    const int tail = body < 0 ? -1 : lame_encode_flush(lame, out + body, room - body);
    return tail < 0 ? QByteArray() : file.left(body + tail);
}

QByteArray leadingMp3Frames(const QByteArray& file, double maxSeconds)
{
    const qsizetype begin = tagLength(file);
    qsizetype end = begin;
    for (double seconds = 0; seconds < maxSeconds && end + frameHeaderBytes <= file.size();) {
        const auto frame = layer3Frame(qFromBigEndian<quint32>(file.constData() + end));
        // Only whole frames are kept. The walk ends at one that runs past the end of the file, and
        // at anything that is not a frame, such as a tag at the end.
        if (!frame || end + frame->bytes > file.size())
            break;
        end += frame->bytes;
        seconds += frame->seconds;
    }
    return file.mid(begin, end - begin);
}

} // namespace brix
