#pragma once

#include "platform/Audio.h"
#include "platform/desktop/SoundThread.h"

#include <memory>

namespace brix {

class Mixer;
class SoundSystem;

/// The speakers. Opening the device, loading and decoding all happen on a thread of their own.
class DesktopAudio final : public Audio {
public:
    DesktopAudio(const GlobalVolume& globalVolume, std::shared_ptr<SoundSystem> system);
    ~DesktopAudio() override;

    void prepare(const QStringList& effectPaths) override;

private:
    void start(int id, const Sound& sound) override;
    void applyVolume(int id, double volume) override;
    void halt(int id) override;
    /// For the worker alone. Opens the device at the first use.
    Mixer& mixer();

    std::shared_ptr<SoundSystem> m_system;
    std::unique_ptr<Mixer> m_mixer;
    SoundThread m_worker;
};

} // namespace brix
