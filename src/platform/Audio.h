#pragma once

#include "platform/Callback.h"
#include "platform/GlobalVolume.h"

#include <QStringList>

#include <map>

namespace brix {

class Audio;

struct Sound {
    enum class Kind {
        /// A WAV file that stays in memory for its next play.
        Effect,
        /// A short MP3, which may come from a stranger.
        Voice,
        /// A streamed MP3 file. There is one at a time: a new song ends the one before.
        Song,
    };

    Kind kind = Kind::Effect;
    QString path;
    /// A voice's content, where it has no path.
    QByteArray bytes;
    double volume = 1;
    /// Plays after the first.
    int repeats = 0;
};

/// A handle on one play of a sound. Dropping it leaves the sound playing; once the sound is over, and
/// when it never began, the handle is false and does nothing.
class SoundChannel {
public:
    explicit operator bool() const;

    double volume() const;
    /// Held within 0 to 1.
    void setVolume(double volume) const;
    /// The end callback does not come.
    void stop() const;

private:
    friend class Audio;

    QPointer<Audio> m_audio;
    int m_id = 0;
};

/// The device's sound output: overlapping channels, each with its own volume under the global one.
/// No call waits for the device or the disk.
class Audio : public QObject {
public:
    /// For effects and voices; the song has its own.
    static constexpr int channelCount = 32;

    /// `played` is false when the sound could not be loaded or there is no device to play it.
    using Ended = std::function<void(bool played)>;

    explicit Audio(const GlobalVolume& globalVolume);
    ~Audio() override;

    /// Gets the device and these effects ready, so that their first play is prompt.
    virtual void prepare(const QStringList& effectPaths) = 0;

    /// Plays until the end or until `context` goes. `ended` never runs before this has returned. With no
    /// channel free the handle is false and `ended` does not come.
    SoundChannel play(Sound sound, const QObject* context, Ended ended = {});

protected:
    // An id names one play and is never used again. These volumes include the global one.

    virtual void start(int id, const Sound& sound) = 0;
    virtual void applyVolume(int id, double volume) = 0;
    virtual void halt(int id) = 0;
    /// To be called when a sound is over. One that has been halted meanwhile is ignored.
    void finish(int id, bool played);

private:
    friend class SoundChannel;

    struct Play {
        Sound::Kind kind;
        double volume;
        Ended ended;
        QMetaObject::Connection contextWatch;
    };

    void setVolume(int id, double volume);
    void stop(int id);
    Ended forget(int id);

    const GlobalVolume& m_globalVolume;
    std::map<int, Play> m_plays;
    int m_lastId = 0;
};

} // namespace brix
