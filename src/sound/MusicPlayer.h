#pragma once

#include "platform/Audio.h"
#include "sound/SongCache.h"

namespace brix {

class Platform;
class Setting;

/// The music side of `SoundManager`: one song at a time, drawn at random and faded frame by frame.
class MusicPlayer final : public QObject {
public:
    MusicPlayer(Moth& moth, const Setting& setting);

    void init();
    void play();
    void stop();
    void setIngame(bool ingame);

private:
    static constexpr double menuLevel = 0.55;

    void startSong();
    void onSongEnded(const QString& path, bool played);
    void onActivated();
    void stepFades();

    Platform& m_platform;
    const Setting& m_setting;
    SongCache m_cache;
    QStringList m_songs;
    /// The songs that have failed to load since one last played to its end.
    QStringList m_failed;
    SoundChannel m_song;
    double m_level = 0;
    double m_targetLevel = menuLevel;
    bool m_fadingIn = false;
    bool m_fadingOut = false;
};

} // namespace brix
