/*
 * Plays the real sound path into a file through SDL's disk driver, then measures the loudest
 * sample. The environment has to be set before the game creates its sound system, and the file is
 * read only after the inner block has destroyed the game.
 */
#include "driver/Game.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/SoundSystem.h"
#include "ui/popup/PopUpGiftBox.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace brix::test {
namespace {

/// Lets the sound thread play for that long in real time, while the game stands still.
void listen(int milliseconds)
{
    // An event loop, unlike a sleep, lets Qt deliver events on this thread in the meantime.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Mix, ClaimingEveryGiftOverTheMusicNeverReachesFullScale)
{
    const QTemporaryDir card;
    const QString output = card.filePath("out.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    qputenv("SDL_DISKAUDIODELAY", "1");
    {
        Game game({.record = {{"cues", {1}}}, .prepare = [](TestPlatform& platform) {
                       platform.audio =
                           std::make_unique<DesktopAudio>(platform.volume, std::make_shared<SoundSystem>());
                   }});
        ASSERT_TRUE(game.services().profile.setting.musicOn());
        game.runSeconds(5); // The music fades in.
        // Game time alone gives the sound thread no time to write, so real time has to pass too.
        listen(300);
        // All at once, as a player who taps Claim as fast as the boxes come would hear them.
        for (const Gift gift : {Gift::Newbie, Gift::Daily, Gift::Secret, Gift::Video}) {
            game.services().open<PopUpGiftBox>(gift);
            game.settle().tap("btnClaim").runFrames(2);
        }
        game.settle();
        listen(1500);
    }
    // Keeps later tests in this process from writing to the disk driver's file.
    qputenv("SDL_AUDIODRIVER", "dummy");

    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are read as floats; the division drops an incomplete sample at the end.
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    // Without enough samples the check for full scale would pass on silence.
    ASSERT_GT(samples.size(), 44'100u);
    float peak = 0;
    std::size_t atFullScale = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        atFullScale += std::abs(sample) >= 1.0F ? 1 : 0;
    }
    // In decibels a peak of 0.5 prints as about -6. Two samples, left and right, make one frame.
    std::cout << "peak " << 20 * std::log10(peak) << " dB of full scale over " << samples.size() / 2
              << " frames\n";
    EXPECT_EQ(atFullScale, 0u);
    EXPECT_GT(peak, 0.1F) << "something was heard";
}

} // namespace
} // namespace brix::test
