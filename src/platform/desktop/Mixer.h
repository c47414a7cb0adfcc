#pragma once

#include "platform/Audio.h"

#include <QTimer>

#include <memory>

struct Mix_Chunk;

namespace brix {

class Limiter;
class SoundSystem;

/// The open output device and what plays on it. Its calls may block, so it lives off the main thread.
class Mixer {
public:
    using Finished = std::function<void(int id, bool played)>;

    /// Without a device every sound is reported at once as not played.
    Mixer(SoundSystem& system, Finished finished);
    ~Mixer();

    void preload(const QStringList& effectPaths);
    void start(int id, const Sound& sound);
    void setVolume(int id, double volume);
    void halt(int id);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;
    struct Song;

    struct Clip {
        int channel;
        Samples samples;
    };

    Samples effect(const QString& path);
    bool startClip(int id, const Sound& sound);
    bool startSong(int id, const Sound& sound);
    void endSong();
    void reportFinished();

    Finished m_finished;
    std::unique_ptr<Limiter> m_limiter;
    bool m_isOpen;
    std::map<QString, Samples> m_effects;
    std::map<int, Clip> m_clips;
    std::unique_ptr<Song> m_song;
    /// SDL's own end-of-sound hooks take no context, and would need a global to find this object.
    QTimer m_endWatch;
};

} // namespace brix
