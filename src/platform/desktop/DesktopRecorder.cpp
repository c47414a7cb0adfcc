/*
 * Collects 16-bit mono samples from the microphone in memory, then encodes them to an MP3 file and
 * emits its path. `invoke` only queues work: the worker opens and closes the device, and SDL's
 * thread fills `m_samples` in between. The worker touches the samples only while the device is
 * closed, which is why they need no lock.
 */
#include "platform/desktop/DesktopRecorder.h"

#include "platform/desktop/Mp3.h"
#include "platform/desktop/SoundSystem.h"

#include <SDL2/SDL_audio.h>

namespace brix {
namespace {

constexpr int sampleRate = 22'050;
constexpr int bufferSamples = 1024;
constexpr auto fileName = "voice.mp3";

} // namespace

// The time limit becomes a count of samples: 30 seconds at 22,050 a second are 661,500.
DesktopRecorder::DesktopRecorder(Folder folder, std::shared_ptr<SoundSystem> system, double maxSeconds)
    : m_folder(std::move(folder))
    , m_system(std::move(system))
    , m_maxSamples(static_cast<std::size_t>(maxSeconds * sampleRate))
{}

DesktopRecorder::~DesktopRecorder()
{
    // SDL's callback holds a bare `this`, so the device has to be closed before the members go.
    m_worker.finish([this] { closeMicrophone(); });
    m_folder.remove(fileName);
}

Json DesktopRecorder::invoke(const QString& name, const Json::array_t&)
{
    if (name == "StartRecord")
        m_worker.run([this] { openMicrophone(); });
    else if (name == "StopRecord")
        m_worker.run([this] { finishRecording(); });
    return {};
}

void DesktopRecorder::openMicrophone()
{
    if (m_microphone)
        return;
    m_samples.clear();
    // Reserved in full, so that `hear` never allocates on the audio thread.
    m_samples.reserve(m_maxSamples);
    const SDL_AudioSpec format = {
        .freq = sampleRate,
        .format = AUDIO_S16SYS,
        .channels = 1,
        .samples = bufferSamples,
        .callback = [](void* self, Uint8* data,
                       int bytes) { static_cast<DesktopRecorder*>(self)->hear(data, bytes); },
        .userdata = this};
    // The device opens paused, and an id of 0 means failure.
    if (m_system->connect())
        m_microphone = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (m_microphone)
        SDL_PauseAudioDevice(m_microphone, SDL_FALSE);
    else
        report("");
}

void DesktopRecorder::closeMicrophone()
{
    if (m_microphone)
        SDL_CloseAudioDevice(std::exchange(m_microphone, 0));
}

void DesktopRecorder::hear(const std::uint8_t* data, int bytes)
{
    const auto* samples = reinterpret_cast<const std::int16_t*>(data);
    // Takes no more than still fits. Of 661,500 samples in buffers of 1,024, the 646th buffer
    // gives its first 1,020.
    const std::size_t count = std::min(bytes / sizeof *samples, m_maxSamples - m_samples.size());
    m_samples.insert(m_samples.end(), samples, samples + count);
    // Buffers that arrive after the limit have a count of 0, so the end is queued once. It must go
    // to the worker, as closing the device waits for this very callback.
    if (count > 0 && m_samples.size() == m_maxSamples)
        m_worker.run([this] { finishRecording(); });
}

void DesktopRecorder::finishRecording()
{
    // A stop that comes after the time limit has ended the recording finds the device closed and
    // does not report again.
    if (!m_microphone)
        return;
    closeMicrophone();
    const QByteArray file = encodeMp3(m_samples, sampleRate);
    report(!file.isEmpty() && m_folder.write(fileName, file) ? m_folder.path(fileName) : QString());
}

void DesktopRecorder::report(const QString& path)
{
    // Queued, so that the signal is emitted on this object's own thread and not on the worker.
    QMetaObject::invokeMethod(
        this, [=, this] { emit status("RECORD_FINISHED", path); }, Qt::QueuedConnection);
}

} // namespace brix
