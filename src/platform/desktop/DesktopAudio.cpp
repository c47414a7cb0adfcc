/*
 * Passes each sound command to a worker, which alone makes, uses and destroys the mixer, so
 * `m_mixer` needs no lock.
 */
#include "platform/desktop/DesktopAudio.h"

#include "platform/desktop/Mixer.h"

namespace brix {

DesktopAudio::DesktopAudio(const GlobalVolume& globalVolume, std::shared_ptr<SoundSystem> system)
    : Audio(globalVolume)
    , m_system(std::move(system))
{}

DesktopAudio::~DesktopAudio()
{
    m_worker.finish([this] { m_mixer.reset(); });
}

void DesktopAudio::prepare(const QStringList& effectPaths)
{
    // Captures copies, since the caller's arguments may be gone when the worker gets to them.
    m_worker.run([=, this] { mixer().preload(effectPaths); });
}

void DesktopAudio::start(int id, const Sound& sound)
{
    m_worker.run([=, this] { mixer().start(id, sound); });
}

void DesktopAudio::applyVolume(int id, double volume)
{
    m_worker.run([=, this] { mixer().setVolume(id, volume); });
}

void DesktopAudio::halt(int id)
{
    m_worker.run([=, this] { mixer().halt(id); });
}

Mixer& DesktopAudio::mixer()
{
    if (!m_mixer) {
        m_mixer = std::make_unique<Mixer>(*m_system, [this](int id, bool played) {
            // Queued, so that `finish` runs on this object's thread and not on the one that
            // reports the end.
            QMetaObject::invokeMethod(
                this, [=, this] { finish(id, played); }, Qt::QueuedConnection);
        });
    }
    return *m_mixer;
}

} // namespace brix
