/*
 * Plays effects, voices and one song at a time on an SDL_mixer device, and reports by id how each
 * start ended. Effects are decoded once and kept by path, voices are decoded at each start, and a
 * song is streamed from its file in memory. While something plays, a timer polls SDL for sounds
 * that have fallen silent. The limiter runs on SDL's audio thread, as a hook after the mix.
 */
#include "platform/desktop/Mixer.h"

#include "platform/desktop/Limiter.h"
#include "platform/desktop/Mp3.h"
#include "platform/desktop/SoundSystem.h"

#include <QDebug>
#include <QFile>

#include <SDL2/SDL_mixer.h>

#include <cmath>

namespace brix {
namespace {

constexpr int sampleRate = 44'100;
/// 12 ms: short enough for a click to be heard as the balls touch.
constexpr int bufferSamples = 512;
constexpr int endWatchMs = 10;
/// The longest recording, and a little for the encoder's padding.
constexpr double maxVoiceSeconds = 31;

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stream does not copy the bytes, so they must outlive it.
SDL_RWops* streamOver(const QByteArray& bytes)
{
    return SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
}

std::shared_ptr<Mix_Chunk> decode(const QByteArray& file)
{
    // `SDL_TRUE` leaves the stream to the loader, which frees it on failure as well. The deleter
    // also runs for a null chunk, which `Mix_FreeChunk` ignores.
    return {file.isEmpty() ? nullptr : Mix_LoadWAV_RW(streamOver(file), SDL_TRUE), Mix_FreeChunk};
}

// A voice comes as bytes or as a path. Either way it is cut to its leading MP3 frames before SDL
// sees it, which bounds the decoded size.
std::shared_ptr<Mix_Chunk> decodeVoice(const Sound& sound)
{
    return decode(
        leadingMp3Frames(sound.path.isEmpty() ? sound.bytes : contentOf(sound.path), maxVoiceSeconds));
}

// Maps 0 to 1 onto SDL's 0 to 128, so 0.5 becomes 64.
int mixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

struct Mixer::Song {
    int id;
    /// Decoded bit by bit for as long as the song plays.
    QByteArray file;
    // Declared after `file`, because it reads from those bytes: it is made after them and freed
    // before them.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{
        file.isEmpty() ? nullptr : Mix_LoadMUSType_RW(streamOver(file), MUS_MP3, SDL_TRUE), Mix_FreeMusic};
};

Mixer::Mixer(SoundSystem& system, Finished finished)
    : m_finished(std::move(finished))
    , m_limiter(std::make_unique<Limiter>(sampleRate))
    // In floating point the sounds add up without clipping, and the limiter has the last word.
    , m_isOpen(system.connect() &&
               Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferSamples, nullptr, 0) == 0)
{
    if (m_isOpen) {
        Mix_AllocateChannels(Audio::channelCount);
        Mix_SetPostMix(
            [](void* limiter, Uint8* stream, int bytes) {
                // SDL counts in bytes: a buffer of 512 stereo moments is 4,096 bytes, or 1,024
                // floats for the limiter.
                static_cast<Limiter*>(limiter)->process(
                    {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
            },
            m_limiter.get());
    } else
        qInfo() << "Playing without sound:" << SDL_GetError();
    m_endWatch.setInterval(endWatchMs);
    m_endWatch.callOnTimeout([this] { reportFinished(); });
}

Mixer::~Mixer()
{
    if (!m_isOpen)
        return;
    // Music and chunks are freed while the device is still open. Closing it then ends the hook
    // before the limiter, which it points to, is destroyed.
    m_song.reset();
    m_clips.clear();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::preload(const QStringList& effectPaths)
{
    if (!m_isOpen)
        return;
    for (const QString& path : effectPaths)
        effect(path);
}

// A sound that cannot start is reported before this returns. The timer is needed only once
// something plays.
void Mixer::start(int id, const Sound& sound)
{
    if (!m_isOpen || !(sound.kind == Sound::Kind::Song ? startSong(id, sound) : startClip(id, sound)))
        m_finished(id, false);
    else if (!m_endWatch.isActive())
        m_endWatch.start();
}

void Mixer::setVolume(int id, double volume)
{
    if (m_song && m_song->id == id)
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const auto clip = m_clips.find(id); clip != m_clips.end())
        Mix_Volume(clip->second.channel, mixerVolume(volume));
}

// A halted sound is not reported, unlike one that ends by itself or gives way to another song.
// Freeing the music also stops it. An id that is no longer playing is ignored.
void Mixer::halt(int id)
{
    if (m_song && m_song->id == id)
        m_song.reset();
    else if (const auto clip = m_clips.extract(id))
        Mix_HaltChannel(clip.mapped().channel);
}

Mixer::Samples Mixer::effect(const QString& path)
{
    // A new path gets an empty entry first. If decoding fails the entry stays null, and the next
    // request tries again.
    Samples& samples = m_effects[path];
    if (!samples)
        samples = decode(contentOf(path));
    return samples;
}

bool Mixer::startClip(int id, const Sound& sound)
{
    const Samples samples = sound.kind == Sound::Kind::Effect ? effect(sound.path) : decodeVoice(sound);
    // A channel that has fallen silent stays taken until its end has been reported.
    int channel = 0;
    // Finds the lowest channel that no clip holds: with 0, 1 and 3 taken it is 2. When all are
    // held, the search ends at `channelCount` and the start fails.
    while (std::ranges::any_of(m_clips, [&](const auto& clip) { return clip.second.channel == channel; }))
        ++channel;
    if (!samples || channel >= Audio::channelCount)
        return false;

    // Set before playing, so that the first buffer already has the right loudness.
    Mix_Volume(channel, mixerVolume(sound.volume));
    if (Mix_PlayChannel(channel, samples.get(), sound.repeats) < 0)
        return false;
    // The clip shares the samples, which SDL reads while the channel plays. A voice has no other
    // owner, so its chunk is freed with its clip.
    m_clips[id] = {channel, samples};
    return true;
}

bool Mixer::startSong(int id, const Sound& sound)
{
    // The song before ends here and is reported as played, even if the new one then fails to
    // start.
    endSong();
    std::unique_ptr<Song> song(new Song{id, contentOf(sound.path)});
    Mix_VolumeMusic(mixerVolume(sound.volume));
    // `Mix_PlayMusic` counts plays where `Mix_PlayChannel` counts repeats, so one repeat is passed
    // as 2.
    if (!song->music || Mix_PlayMusic(song->music.get(), sound.repeats + 1) < 0)
        return false;
    m_song = std::move(song);
    return true;
}

void Mixer::endSong()
{
    // `m_song` is emptied before the callback runs, so the callback finds no song in place. The
    // music itself is freed on return.
    if (const auto song = std::exchange(m_song, nullptr))
        m_finished(song->id, true);
}

void Mixer::reportFinished()
{
    for (auto clip = m_clips.begin(); clip != m_clips.end();) {
        if (Mix_Playing(clip->second.channel)) {
            ++clip;
        } else {
            // Reported before it is erased, so the channel is still held during the callback.
            m_finished(clip->first, true);
            clip = m_clips.erase(clip);
        }
    }
    if (!Mix_PlayingMusic())
        endSong();
    if (m_clips.empty() && !m_song)
        m_endWatch.stop();
}

} // namespace brix
