#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace brix::test {

/// Speakers that note what they are given. Its sounds end on the clock, and a missing file fails.
class RecordingAudio final : public Audio {
public:
    RecordingAudio(const GlobalVolume& globalVolume, Clock& clock);

    void prepare(const QStringList&) override {}

    /// The names of the sounds that are playing now.
    QStringList playing() const;
    /// What the latest sound of that name has or had as its volume, the global one included; else -1.
    double volumeOf(const QString& name) const;
    /// Keeps a long run from piling up notes.
    void forgetEnded();

    /// Every sound started, oldest first, by its file's base name: "button", "cough3", "1". A voice that
    /// came as bytes is "voice".
    QStringList played;
    std::map<Sound::Kind, double> lengthsMs = {
        {Sound::Kind::Effect, 500}, {Sound::Kind::Voice, 1000}, {Sound::Kind::Song, 60'000}};
    bool hasDevice = true;

private:
    struct Entry {
        QString name;
        double volume;
        Timer end;
    };

    void start(int id, const Sound& sound) override;
    void applyVolume(int id, double volume) override { m_entries.at(id).volume = volume; }
    void halt(int id) override { m_entries.at(id).end.stop(); }

    Clock& m_clock;
    std::map<int, Entry> m_entries;
};

} // namespace brix::test
