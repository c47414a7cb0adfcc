/*
 * Drives the sound manager on a test platform that records which clips start and how loud they
 * are, while the tests advance time by frames, seconds or clock ticks. The list of played clips
 * grows in order of starting, and helpers empty it when a test needs a fresh count. Settings,
 * network answers, cached files and the application's state are changed between calls to see how
 * playback responds.
 */
#include "sound/SoundManager.h"

#include "profile/Setting.h"
#include "sdk/Moth.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

using enum Setting::Toggle;

struct Sounds : testing::Test {
    Sounds()
    {
        setting.init("player");
        // Songs are cached on wifi only; the last test replaces this answer.
        platform.native().answers["NetType"] = "wifi";
        moth.server().setServerRoot(TestPlatform::backEndRoot);
    }

    /// Starts a new song many times over and tells which ones came.
    QStringList songsHeard()
    {
        for (int song = 0; song < 40; ++song) {
            // Without the stop, playMusic would leave the current song running and no new one
            // would be chosen.
            sound.stopMusic();
            sound.playMusic();
        }
        // Empties the record for the next call. Removing repeats and sorting then make the result
        // independent of the order in which songs came up.
        QStringList songs = std::exchange(speakers.played, {});
        songs.removeDuplicates();
        songs.sort();
        return songs;
    }

    // Reads the clip that started last, so at least one must have been played.
    double levelAfter(int frames)
    {
        platform.runFrames(frames);
        return speakers.volumeOf(speakers.played.back());
    }

    // Each object is built from those above it, so this order must be kept.
    TestPlatform platform{{.manufacturer = "Android"}};
    RecordingAudio& speakers = platform.speakers();
    Moth moth{platform};
    Setting setting{moth};
    SoundManager sound{moth, setting};
    int ends = 0;
    Callback countEnd = [this] { ++ends; };
};

TEST_F(Sounds, EveryEffectHasItsClipAndOnlyContactsIgnoreTheToggle)
{
    const auto playAll = [&] {
        using S = SoundManager;
        for (const auto play :
             {&S::playButtonSound, &S::playAlertSound, &S::playWinSound, &S::playTurnRing,
              &S::playPocketHitSound, &S::playRackSound, &S::playMatchFound, &S::playEffectSound,
              &S::playCoinMove, &S::playCoinAdd, &S::playTimeup, &S::playClockSound, &S::playTween,
              &S::playSearchingSound, &S::playMultiplier, &S::playLevelUp, &S::playPhewSound})
            (sound.*play)();
        // Seven calls give only five clips, and the last two are both score5x.
        for (int pots = 0; pots <= 6; ++pots)
            sound.playCombo(pots);
        sound.playCueHitSound(0.3);
        sound.playBallHitSound().setVolume(0.4);
        sound.playCushionSound(0.5);
        return std::exchange(speakers.played, {}).join(' ');
    };
    setting.set(SoundOn, false);
    // With sounds off, the contacts of balls and cushions are still heard, but the cue's is not.
    EXPECT_EQ(playAll(), "ballHit cushionHit");
    setting.set(SoundOn, true);
    EXPECT_EQ(playAll(),
              "button alert win turnring pocketHit rack matchfound tooleffect coin coinDrop countdown "
              "timeup tweeneff searching multiplier levelup swoosh score2x score3x score4x score5x "
              "score5x cueHit ballHit cushionHit");
    EXPECT_EQ(speakers.volumeOf("cueHit"), 0.3);
    EXPECT_EQ(speakers.volumeOf("ballHit"), 0.4);
    EXPECT_EQ(speakers.volumeOf("cushionHit"), 0.5);
}

TEST_F(Sounds, TheCrowdUsesAllItsVoices)
{
    for (int round = 0; round < 40; ++round) {
        sound.randomSign();
        sound.randomApploud();
        platform.clock.tick(1000);
    }
    EXPECT_EQ(speakers.played.size(), 80);
    // removeDuplicates returns how many entries it removed: 73 of 80, which leaves seven different
    // clips.
    EXPECT_EQ(speakers.played.removeDuplicates(), 80 - 7);
}

TEST_F(Sounds, TheClockAndTheSearchNeverOverlapThemselves)
{
    for (int frame = 0; frame < 75; ++frame) {
        sound.playClockSound();
        sound.playSearchingSound();
        platform.runFrames();
    }
    // Both are asked for in each of the 75 frames, but a clip that is still playing is not started
    // again.
    EXPECT_EQ(speakers.played, (QStringList{"timeup", "searching", "timeup", "timeup"}));
    setting.set(SoundOn, false);
    platform.runSeconds(2);
    // The clock's clip has run out, while the search goes on until it is stopped, even with sounds
    // off.
    EXPECT_EQ(speakers.playing(), QStringList{"searching"});
    sound.stopSearchingSound();
    EXPECT_TRUE(speakers.playing().isEmpty());
}

TEST_F(Sounds, OneChatClipPlaysAtATimeAndEveryRequestEndsOnce)
{
    sound.playVChat("cough3", &moth, countEnd);
    sound.playVChat("no1", &moth, countEnd);
    // The second request finds the first still playing, so it ends at once without being heard.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sound.vChatPlaying());
    platform.runSeconds(2);
    EXPECT_EQ(ends, 2);

    // None of these tags starts a clip, including those that hold a path, yet each request still
    // ends once. That makes 2 + 4 = 6, and the one with sounds off makes 7.
    for (const QString tag : {"missing", "", "../music/1", "./no1"}) {
        sound.playVChat(tag, &moth, countEnd);
        platform.runFrames();
        EXPECT_FALSE(sound.vChatPlaying());
    }
    setting.set(SoundOn, false);
    sound.playVChat("no1", &moth, countEnd);
    EXPECT_EQ(ends, 7);
    EXPECT_EQ(speakers.played, QStringList{"cough3"});
}

TEST_F(Sounds, AVoiceMessageEndsWhetherOrNotItFindsAChannel)
{
    sound.playVoice("mp3", &moth, countEnd);
    // Takes channels until none is free, so the next voice message cannot play and must end at
    // once. The first ends later, by itself.
    while (sound.playBallHitSound()) {
    }
    sound.playVoice("mp3", &moth, countEnd);
    EXPECT_EQ(ends, 1);
    platform.runSeconds(2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(speakers.played.count("voice"), 1);
}

TEST_F(Sounds, MusicFadesBetweenTheMenuLevelAndThatOfPlay)
{
    sound.init();
    sound.playMusic();
    // The fade climbs by 0.005 a frame: 40 frames give 0.2. It then comes to rest at 0.55.
    EXPECT_NEAR(levelAfter(40), 0.2, 1e-9);
    EXPECT_NEAR(levelAfter(200), 0.55, 1e-9);
    sound.playMusic();
    // Asking again starts no new song, but the level goes one step further, to 0.555.
    EXPECT_NEAR(levelAfter(10), 0.555, 1e-9);
    sound.setMusicIngame(true);
    EXPECT_NEAR(levelAfter(200), 0.195, 1e-9);
    // Turning this off silences the music during play only. The song keeps running, so the menu
    // level returns without a new start.
    setting.set(Igmusic, false);
    sound.setMusicIngame(true);
    EXPECT_EQ(levelAfter(200), 0);
    sound.setMusicIngame(false);
    EXPECT_NEAR(levelAfter(200), 0.55, 1e-9);
    EXPECT_EQ(speakers.played.size(), 1);
}

TEST_F(Sounds, TheNextSongFollowsAfterTwoSecondsUnlessMusicIsOff)
{
    speakers.lengthsMs[Sound::Kind::Song] = 1000;
    sound.init();
    sound.playMusic();
    // The song ends after 1 second and the next is due at 3, so at 2.9 there is still one. The
    // second starts at 3 and ends at 4; music goes off at 4.9, before a third is due at 6.
    platform.runSeconds(2.9);
    EXPECT_EQ(speakers.played.size(), 1);
    platform.runSeconds(2);
    setting.set(MusicOn, false);
    platform.runSeconds(2);
    EXPECT_EQ(speakers.played.size(), 2);
}

TEST_F(Sounds, MusicWaitsForTheApplicationAndFadesInAgainOnItsReturn)
{
    sound.init();
    platform.lifecycle.setActive(false);
    sound.playMusic();
    EXPECT_TRUE(speakers.played.isEmpty());
    platform.lifecycle.setActive(true);
    platform.lifecycle.setActive(false);
    // The fade runs to its end even while the application is inactive. On return it begins again
    // from silence, so two frames give 0.01, with the same song.
    EXPECT_NEAR(levelAfter(200), 0.55, 1e-9);
    platform.lifecycle.setActive(true);
    EXPECT_NEAR(levelAfter(2), 0.01, 1e-9);
    EXPECT_EQ(speakers.played.size(), 1);
}

TEST_F(Sounds, MusicGivesUpWhenNoSongLoadsAndTriesAgainWhenAsked)
{
    speakers.hasDevice = false;
    sound.init();
    sound.playMusic();
    platform.runFrames(5);
    speakers.hasDevice = true;
    // The device is back, but the manager does not try again by itself; it takes another call to
    // playMusic.
    platform.runSeconds(3);
    EXPECT_TRUE(speakers.played.isEmpty());
    sound.playMusic();
    EXPECT_EQ(speakers.played.size(), 1);
}

TEST_F(Sounds, ThePlaylistAddsTheSongsThatCouldBeCached)
{
    // old.mp3 is in the cache already, gone.mp3 has no answer, and new.mp3 can be fetched. The
    // null and the names starting with ".." yield no song.
    platform.network().answer("/playlist2.php",
                              R"({"list": ["http://m.test/old.mp3", "http://m.test/gone.mp3",
        null, "http://m.test/..", "http://m.test/..\\x.mp3", "http://m.test/a/new.mp3"]})");
    platform.network().answer("/a/new.mp3", "song");
    platform.documents.write("snooker_music/old.mp3", "song");
    sound.init();
    // The second call must not ask for the playlist again.
    sound.init();
    EXPECT_EQ(songsHeard(), (QStringList{"1", "2"}));
    platform.runFrames(10);
    EXPECT_EQ(songsHeard(), (QStringList{"1", "2", "new", "old"}));
    // One request for the playlist, one for gone.mp3 and one for new.mp3.
    EXPECT_EQ(platform.network().requests.size(), 3);
}

TEST_F(Sounds, NothingIsCachedAwayFromWifi)
{
    platform.native().answers["NetType"] = "mobile";
    platform.network().answer("/playlist2.php", R"({"list": ["http://m.test/old.mp3"]})");
    // The song is already on disk, but away from wifi the playlist is not extended even with that.
    platform.documents.write("snooker_music/old.mp3", "song");
    sound.init();
    platform.runFrames(10);
    EXPECT_EQ(songsHeard(), (QStringList{"1", "2"}));
}

} // namespace
} // namespace brix::test
