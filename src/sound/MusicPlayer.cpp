/*
 * Plays songs one after another and moves their volume a small step per clock frame. `play` picks
 * a song if none is held and then only raises a flag; `stepFades` does the fading towards
 * `m_targetLevel`. The end of a song leads back to `play`, after a pause or, if it failed, at once
 * with another choice. `init` must come first, since the list is empty until then.
 */
#include "sound/MusicPlayer.h"

#include "profile/Setting.h"
#include "sdk/Moth.h"

namespace brix {
namespace {

constexpr double ingameLevel = 0.2;
// From silence to the menu level of 0.55 takes about 110 frames, and from there down to 0.2 about
// 70.
constexpr double fadePerFrame = 0.005;
constexpr double pauseBetweenSongsMs = 2000;

} // namespace

MusicPlayer::MusicPlayer(Moth& moth, const Setting& setting)
    : m_platform(moth.platform())
    , m_setting(setting)
    , m_cache(moth)
{}

void MusicPlayer::init()
{
    // The filled list marks that this has run: a second pass would connect `stepFades` twice and
    // double the speed of the fades.
    if (!m_songs.isEmpty())
        return;
    m_songs = {m_platform.shipped.path("data/music/1.mp3"), m_platform.shipped.path("data/music/2.mp3")};
    connect(&m_platform.clock, &Clock::frame, this, &MusicPlayer::stepFades);
    connect(&m_platform.lifecycle, &Lifecycle::activated, this, &MusicPlayer::onActivated);
    connect(&m_cache, &SongCache::songReady, this, [this](const QString& path) { m_songs << path; });
    m_cache.start();
}

void MusicPlayer::play()
{
    if (!m_setting.musicOn() || !m_platform.lifecycle.isActive())
        return;
    if (!m_song)
        startSong();
    if (m_song)
        m_fadingIn = true;
}

void MusicPlayer::stop()
{
    m_song.stop();
}

void MusicPlayer::setIngame(bool ingame)
{
    if (ingame)
        m_targetLevel = m_setting.igmusic() ? ingameLevel : 0;
    else
        m_targetLevel = menuLevel;
    // The target is kept even without a song, so the next one fades in to it.
    if (!m_song)
        return;
    if (m_targetLevel < m_song.volume())
        m_fadingOut = true;
    else if (m_targetLevel > m_song.volume())
        m_fadingIn = true;
}

void MusicPlayer::startSong()
{
    QStringList candidates = m_songs;
    candidates.removeIf([this](const QString& path) { return m_failed.contains(path); });
    if (candidates.isEmpty()) {
        m_failed.clear(); // Nothing loads: give up until music is next asked for.
        return;
    }
    const QString path = candidates[m_platform.random.below(static_cast<int>(candidates.size()))];
    m_level = 0;
    m_song = m_platform.audio->play({.kind = Sound::Kind::Song, .path = path, .volume = 0}, this,
                                    [this, path](bool played) { onSongEnded(path, played); });
}

void MusicPlayer::onSongEnded(const QString& path, bool played)
{
    if (played) {
        m_failed.clear();
        // `play` tests the setting again after the pause, so music turned off meanwhile stays off.
        m_platform.clock.after(pauseBetweenSongsMs, this, [this] { play(); });
    } else {
        // Each failure leaves `startSong` fewer candidates, so the retries come to an end.
        m_failed << path;
        play();
    }
}

void MusicPlayer::onActivated()
{
    if (m_setting.musicOn()) {
        m_level = 0;
        m_song.setVolume(0);
        play();
    }
}

void MusicPlayer::stepFades()
{
    if (!m_song)
        return;
    if (m_fadingIn) {
        m_level += fadePerFrame;
        m_song.setVolume(m_level);
        m_fadingIn = m_level < m_targetLevel;
    }
    if (m_fadingOut) {
        m_level -= fadePerFrame;
        m_song.setVolume(m_level);
        m_fadingOut = m_level >= m_targetLevel;
    }
}

} // namespace brix
