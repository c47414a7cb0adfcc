/*
 * Replaces sound output with notes: start() files an entry under the sound's id with a timer on
 * the test clock, and that timer reports the end through finish(). The queries read those entries.
 */
#include "support/RecordingAudio.h"

#include <QFileInfo>

namespace brix::test {

RecordingAudio::RecordingAudio(const GlobalVolume& globalVolume, Clock& clock)
    : Audio(globalVolume)
    , m_clock(clock)
{}

QStringList RecordingAudio::playing() const
{
    QStringList names;
    for (const auto& [id, entry] : m_entries) {
        if (entry.end.isActive())
            names << entry.name;
    }
    return names;
}

double RecordingAudio::volumeOf(const QString& name) const
{
    double volume = -1;
    // The map runs by ascending id, so among sounds of one name the highest id wins.
    for (const auto& [id, entry] : m_entries) {
        if (entry.name == name)
            volume = entry.volume;
    }
    return volume;
}

void RecordingAudio::forgetEnded()
{
    played.clear();
    // Halted sounds go too, as their timers are inactive; volumeOf() then gives -1 for them.
    std::erase_if(m_entries, [](const auto& entry) { return !entry.second.end.isActive(); });
}

void RecordingAudio::start(int id, const Sound& sound)
{
    const QFileInfo file(sound.path);
    const QString name = sound.path.isEmpty() ? "voice" : file.baseName();
    const bool plays = hasDevice && (file.isFile() || !sound.bytes.isEmpty());
    if (plays)
        played << name;
    // A Voice with 2 repeats lasts 1000 * 3 = 3000 ms. One that cannot play gets 0 ms, so its
    // failure also comes by way of the timer.
    const double lengthMs = plays ? lengthsMs.at(sound.kind) * (sound.repeats + 1) : 0;
    m_entries[id] = {name, sound.volume, m_clock.after(lengthMs, this, [=, this] { finish(id, plays); })};
}

} // namespace brix::test
