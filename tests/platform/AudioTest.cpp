/*
 * Runs the real desktop sound classes without a sound card: SDL's disk driver plays into one file
 * and records from another, and the tests measure the samples written. The limiter and the cutting
 * of MP3 files are also checked by themselves, on tones computed here. The last test turns to the
 * simulated speakers of the test platform, for the rules on channels, volume and owners.
 */
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopRecorder.h"
#include "platform/desktop/Limiter.h"
#include "platform/desktop/Mp3.h"
#include "platform/desktop/SoundSystem.h"
#include "support/TestPlatform.h"

#include <QEventLoop>

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

namespace brix::test {
namespace {

using Samples = std::vector<std::int16_t>;

// Half the rate of the speakers, so a recording has to be converted on its way back, and a mistake
// there would change its pitch.
constexpr int microphoneRate = 22'050;
constexpr int speakerRate = 44'100;

// One channel at an amplitude of 12,000, well within the 32,767 that a sample can hold. Half a
// second gives 11,025 samples.
Samples tone(double hertz, double seconds)
{
    Samples samples(static_cast<std::size_t>(seconds * microphoneRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<std::int16_t>(12'000 * std::sin(2 * std::numbers::pi * hertz * i / microphoneRate));
    return samples;
}

// Two bytes make a sample in the machine's own byte order; an odd byte at the end is dropped.
Samples samplesOf(const QByteArray& bytes)
{
    const auto* first = reinterpret_cast<const std::int16_t*>(bytes.constData());
    return {first, first + bytes.size() / 2};
}

/// The real speakers and recorder, on a sound card that is a pair of files.
struct DiskSoundCard {
    // The members are built before this body runs, so the variables take effect because SDL opens
    // its device later, with the first sound or recording.
    explicit DiskSoundCard(const char* driver = "disk")
    {
        folder.write("out.raw", "");
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("SDL_DISKAUDIOFILE", folder.path("out.raw").toUtf8());
        qputenv("SDL_DISKAUDIOFILEIN", folder.path("in.raw").toUtf8());
        qputenv("SDL_DISKAUDIODELAY", "1");
    }

    // The variables belong to the whole process; going back to the dummy driver keeps later tests
    // away from these files.
    ~DiskSoundCard() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // Turns the callback into a return value by way of a local event loop. The answer has to come
    // after play() has returned: leaving a loop that is not running yet has no effect, and exec()
    // would then wait for ever.
    bool playToTheEnd(const Sound& sound)
    {
        QEventLoop loop;
        audio->play(sound, &loop, [&](bool played) { loop.exit(played); });
        return loop.exec();
    }

    // The recorder ends by itself at its limit, so StopRecord is not called. Gives the path of the
    // finished recording, or else the code that was reported.
    QString recordToTheLimit()
    {
        QEventLoop loop;
        QString path = "no answer";
        QObject::connect(&recorder, &ExtensionContext::status, &loop,
                         [&](const QString& code, const QString& level) {
                             path = code == "RECORD_FINISHED" ? level : code;
                             loop.quit();
                         });
        recorder.call("StartRecord");
        loop.exec();
        return path;
    }

    /// Closes the device and gives all that its left speaker played, on the scale of 16-bit samples.
    std::vector<double> output()
    {
        // Closing the device comes first, so that all samples are in the file before it is read.
        // Nothing can be played on this card afterwards.
        audio.reset();
        const QByteArray bytes = *folder.read("out.raw");
        std::vector<float> stereo(static_cast<std::size_t>(bytes.size()) / sizeof(float));
        // Copied rather than cast, since the bytes need not be aligned for floats.
        std::memcpy(stereo.data(), bytes.constData(), stereo.size() * sizeof(float));
        std::vector<double> left;
        // Left and right alternate, so every second value is taken. The factor makes the result
        // comparable with the source: 0.5 becomes 16,384.
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            left.push_back(stereo[i] * 32'768.0);
        return left;
    }

    TestPlatform platform;
    Folder& folder = platform.cache;
    std::shared_ptr<SoundSystem> system = std::make_shared<SoundSystem>();
    std::unique_ptr<Audio> audio = std::make_unique<DesktopAudio>(platform.volume, system);
    // The limit of half a second keeps the tests short; they run in real time.
    DesktopRecorder recorder{folder, system, 0.5};
};

TEST(DesktopAudio, AnEffectReachesTheOutputUnderItsOwnAndTheGlobalVolume)
{
    DiskSoundCard card;
    const QString effect = "data/effects/button.wav";
    card.platform.volume.set(0.5);
    EXPECT_TRUE(card.playToTheEnd({.path = card.platform.shipped.path(effect), .volume = 0.5}));

    const QByteArray wav = *card.platform.shipped.read(effect);
    // The samples of a WAV file begin 8 bytes after the start of its "data" mark: 4 for the mark
    // and 4 for the length.
    const int peak = std::ranges::max(samplesOf(wav.mid(wav.indexOf("data") + 8)));
    // With a quieter effect the tolerance of 2 below would prove little.
    ASSERT_GT(peak, 1000);
    // The two volumes of 0.5 multiply to a quarter, and the limiter takes its headroom off that.
    EXPECT_NEAR(std::ranges::max(card.output()), peak / 4.0 * Limiter::headroom, 2);
}

TEST(DesktopAudio, ARecordingStopsAtItsLimitAndPlaysBackAtItsPitch)
{
    DiskSoundCard card;
    // Two seconds of speech are on offer, of which the recorder must take just its half second.
    const Samples speech = tone(440, 2);
    card.folder.write("in.raw", {reinterpret_cast<const char*>(speech.data()), std::ssize(speech) * 2});
    QFile recording(card.recordToTheLimit());
    ASSERT_TRUE(recording.open(QIODevice::ReadOnly));
    EXPECT_TRUE(card.playToTheEnd({.kind = Sound::Kind::Voice, .bytes = recording.readAll()}));

    const std::vector<double> heard = card.output();
    std::vector<std::size_t> waveCrests;
    for (std::size_t i = 1; i < heard.size(); ++i) {
        // Counts each wave once, where it rises through 6000, half the amplitude of the tone.
        if (heard[i - 1] < 6000 && heard[i] >= 6000)
            waveCrests.push_back(i);
    }
    // Half a second at 440 Hz makes 220 waves, which shows where the recording was cut.
    ASSERT_NEAR(waveCrests.size(), 220, 5);
    // The count alone says nothing about pitch. Half a second must span about 22,050 samples at
    // the speakers' rate; without conversion the same waves would fit into half of that.
    EXPECT_NEAR(waveCrests.back() - waveCrests.front(), speakerRate / 2, 500);
}

TEST(DesktopAudio, PlaysSongsAndClipsAndRefusesWhatIsNoMp3)
{
    using enum Sound::Kind;
    DiskSoundCard card;
    const Folder& shipped = card.platform.shipped;
    // Cut to 0.3 seconds, because the test waits until the song has been played.
    card.folder.write("song.mp3", leadingMp3Frames(*shipped.read("data/music/1.mp3"), 0.3));
    card.folder.write("page.mp3", "<html>Not found</html>");

    EXPECT_TRUE(card.playToTheEnd({Song, card.folder.path("song.mp3")}));
    EXPECT_TRUE(card.playToTheEnd({Voice, shipped.path("data/sfx/no1.mp3")}));
    EXPECT_FALSE(card.playToTheEnd({Song, card.folder.path("page.mp3")}));
    EXPECT_FALSE(card.playToTheEnd({Voice, shipped.path("data/sfx/missing.mp3")}));
    // The sound itself is sound, but as a voice it has to be MP3, and WAV is turned down.
    EXPECT_FALSE(card.playToTheEnd({.kind = Voice, .bytes = *shipped.read("data/effects/button.wav")}));
}

TEST(DesktopAudio, WithoutASoundCardEverySoundAndEveryRecordingStillEnds)
{
    DiskSoundCard card("absent");
    EXPECT_FALSE(card.playToTheEnd({.path = card.platform.shipped.path("data/effects/button.wav")}));
    EXPECT_EQ(card.recordToTheLimit(), "");
    // The second attempt shows that a failure does not leave the recorder stuck in its recording
    // state.
    EXPECT_EQ(card.recordToTheLimit(), "");
}

TEST(Limiter, NoMomentPassesTheCeilingAndQuietSoundsOnlyLoseTheHeadroom)
{
    Limiter limiter(speakerRate);
    // The right channel mirrors the left, so both signs of each peak are put to the limiter.
    const auto sine = [](double amplitude, double seconds) {
        std::vector<float> stereo;
        for (int i = 0; i < seconds * speakerRate; ++i) {
            const auto sample =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 440 * i / speakerRate));
            stereo.insert(stereo.end(), {sample, -sample});
        }
        return stereo;
    };
    // The largest by size may be a negative sample, and max() gives the sample itself, hence the
    // second abs().
    const auto loudest = [](const std::vector<float>& stereo) {
        return std::abs(std::ranges::max(stereo, {}, [](float sample) { return std::abs(sample); }));
    };
    std::vector<float> quiet = sine(0.5, 0.1);
    limiter.process(quiet);
    EXPECT_NEAR(loudest(quiet), 0.5 * Limiter::headroom, 1e-3);

    // The same limiter is used throughout, so what it remembers of one crowd carries over to the
    // next, louder one. The lower bound guards against pressing too hard: the result must come
    // within a fifth of the ceiling, or of the plain sound if that stays below it.
    for (const double amplitude : {1.0, 1.3, 4.0, 25.0}) {
        std::vector<float> crowd = sine(amplitude, 0.05);
        limiter.process(crowd);
        EXPECT_LE(loudest(crowd), Limiter::ceiling) << amplitude;
        EXPECT_GT(loudest(crowd), 0.8 * std::min(amplitude * Limiter::headroom, double{Limiter::ceiling}));
    }
    // NAN stands first on purpose. Nothing compares as greater than it, so if it survived it would
    // be taken for the loudest and fail the check.
    std::vector<float> broken = {NAN, 0.1F, INFINITY, -INFINITY};
    limiter.process(broken);
    EXPECT_LE(loudest(broken), Limiter::ceiling);

    std::vector<float> after = sine(0.5, 1.5);
    limiter.process(after);
    // After the extreme input the gain needs time to recover, so just the last 1000 pairs of
    // samples are measured, about 23 ms or ten waves.
    EXPECT_NEAR(loudest({after.end() - 2000, after.end()}), 0.5 * Limiter::headroom, 0.01) << "it comes back";
}

TEST(Mp3, AnOverlongOrDamagedVoiceIsCutAtAFrame)
{
    const QByteArray file = encodeMp3(tone(440, 3), microphoneRate);
    // A tag in front and rubbish behind are both removed, and the 3 seconds stay whole under a
    // limit of 10. The tag contains zero bytes, so its length of 12 has to be given.
    EXPECT_EQ(leadingMp3Frames(QByteArray("ID3\4\0\0\0\0\0\2ab", 12) + file + "rubbish", 10), file);
    // One second takes about 4000 bytes; the tolerance allows for the cut falling between two
    // frames.
    EXPECT_NEAR(leadingMp3Frames(file, 1).size(), 4000, 150);
    EXPECT_TRUE(leadingMp3Frames(file.left(50), 10).isEmpty());
    // This tag claims to be far longer than the file, so no frame can be found behind it.
    EXPECT_TRUE(leadingMp3Frames("ID3\4\1\1\x7F\x7F\x7F\x7F" + file, 10).isEmpty());
}

TEST(Audio, ChannelsRunOutAndComeBackAndASoundGoesWithItsContext)
{
    TestPlatform platform;
    const Sound click = {.path = platform.shipped.path("data/effects/button.wav")};
    int ends = 0;
    {
        const QObject owner;
        for (int i = 0; i < Audio::channelCount; ++i)
            EXPECT_TRUE(platform.audio->play(click, &owner, [&](bool) { ++ends; }));
        // With all channels taken, the refusal shows in the return value and no older sound is
        // pushed out.
        EXPECT_FALSE(platform.audio->play(click, &owner));
    }
    // The owner has gone, and its sounds went at once with it, without a frame. Their callbacks
    // are not called either, as `ends` shows further down.
    EXPECT_TRUE(platform.speakers().playing().isEmpty());

    const SoundChannel channel = platform.audio->play(click, &platform.clock);
    // A volume beyond 1 is held at 1, so the global 0.25 is all that remains below.
    channel.setVolume(7);
    platform.volume.set(0.25);
    EXPECT_EQ(platform.speakers().volumeOf("button"), 0.25);
    platform.runSeconds(1);
    EXPECT_FALSE(channel);
    EXPECT_EQ(ends, 0);
    // The context is the very object that plays the sound, and it is still playing when the
    // platform is taken down.
    EXPECT_TRUE(platform.audio->play(click, platform.audio.get()));
}

} // namespace
} // namespace brix::test
