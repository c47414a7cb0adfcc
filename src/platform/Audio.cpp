/*
 * Does the bookkeeping for sounds while a subclass drives the device through start(),
 * applyVolume() and halt(). A sound is playing as long as its id is in m_plays, which is also what
 * makes a SoundChannel true. It leaves the map through forget(), whether it ends, is stopped or
 * loses its context.
 */
#include "platform/Audio.h"

#include <algorithm>

namespace brix {
namespace {

/// Not a number counts as silence.
double withinRange(double volume)
{
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace

SoundChannel::operator bool() const
{
    // Ids start at 1, so a default handle with id 0 matches no play.
    return m_audio && m_audio->m_plays.contains(m_id);
}

double SoundChannel::volume() const
{
    return *this ? m_audio->m_plays.at(m_id).volume : 0;
}

void SoundChannel::setVolume(double volume) const
{
    if (*this)
        m_audio->setVolume(m_id, withinRange(volume));
}

void SoundChannel::stop() const
{
    if (*this)
        m_audio->stop(m_id);
}

Audio::Audio(const GlobalVolume& globalVolume)
    : m_globalVolume(globalVolume)
{
    connect(&globalVolume, &GlobalVolume::changed, this, [this] {
        for (const auto& [id, play] : m_plays)
            setVolume(id, play.volume);
    });
}

Audio::~Audio()
{
    for (const auto& [id, play] : m_plays)
        disconnect(play.contextWatch); // The context may be this very object.
}

SoundChannel Audio::play(Sound sound, const QObject* context, Ended ended)
{
    const auto takesChannel = [](const auto& entry) { return entry.second.kind != Sound::Kind::Song; };
    // Songs neither count nor are refused: with 32 effects playing, another effect gets a false
    // handle but a song starts.
    if (sound.kind != Sound::Kind::Song && std::ranges::count_if(m_plays, takesChannel) >= channelCount)
        return {};

    const int id = ++m_lastId;
    const double volume = withinRange(sound.volume);
    m_plays[id] = {sound.kind, volume, std::move(ended),
                   connect(context, &QObject::destroyed, this, [this, id] { stop(id); })};
    // The entry keeps the sound's own volume and the device gets the product: 0.5 under a global
    // 0.4 starts at 0.2.
    sound.volume = volume * m_globalVolume.value();
    start(id, sound);

    SoundChannel channel;
    channel.m_audio = this;
    channel.m_id = id;
    return channel;
}

void Audio::finish(int id, bool played)
{
    // Forgotten before the callback runs, so the handle is already false inside it and a second
    // finish() does nothing.
    if (const Ended ended = forget(id))
        ended(played);
}

void Audio::setVolume(int id, double volume)
{
    m_plays.at(id).volume = volume;
    applyVolume(id, volume * m_globalVolume.value());
}

void Audio::stop(int id)
{
    // Forgetting first drops the callback, so a finish() raised by halt() finds nothing to run.
    forget(id);
    halt(id);
}

Audio::Ended Audio::forget(int id)
{
    auto entry = m_plays.extract(id);
    if (!entry)
        return {};
    disconnect(entry.mapped().contextWatch);
    return std::move(entry.mapped().ended);
}

} // namespace brix
