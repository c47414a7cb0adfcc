#pragma once

#include "platform/Platform.h"
#include "platform/desktop/FramePump.h"

namespace brix {

/// The Linux edition on the real machine: XDG folders, the network, real time, the user's locale.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(AppSettings appSettings);

    /// Where `AppSettings` are looked for.
    static QString settingsPath();

private:
    void watchNetwork();

    FramePump m_framePump{clock};
};

} // namespace brix
