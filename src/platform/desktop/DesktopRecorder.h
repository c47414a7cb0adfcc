#pragma once

#include "platform/ExtensionContext.h"
#include "platform/Folder.h"
#include "platform/desktop/SoundThread.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brix {

class SoundSystem;

/// The voice-recorder extension. The microphone is open only during a recording, which ends by itself at
/// its time limit. Every recording is answered: with an empty path when nothing was heard.
class DesktopRecorder final : public ExtensionContext {
public:
    static constexpr auto id = "cn.QuillMoth.ext.MP3";

    /// Each recording replaces the one before in `folder`.
    DesktopRecorder(Folder folder, std::shared_ptr<SoundSystem> system, double maxSeconds = 30);
    ~DesktopRecorder() override;

private:
    Json invoke(const QString& name, const Json::array_t& arguments) override;

    // These run on the worker, but for `hear`, which SDL calls on its own thread.
    void openMicrophone();
    void closeMicrophone();
    void hear(const std::uint8_t* data, int bytes);
    void finishRecording();
    void report(const QString& path);

    Folder m_folder;
    std::shared_ptr<SoundSystem> m_system;
    std::size_t m_maxSamples;
    /// SDL's device; 0 while closed.
    std::uint32_t m_microphone = 0;
    std::vector<std::int16_t> m_samples;
    SoundThread m_worker;
};

} // namespace brix
