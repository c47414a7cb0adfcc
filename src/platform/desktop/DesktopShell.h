#pragma once

#include "platform/Shell.h"

#include <QDBusPendingReply>

#include <optional>

namespace brix {

/// The services of a freedesktop session.
class DesktopShell final : public Shell {
public:
    void openUrl(const QString& url) override;
    void setKeepAwake(bool on) override;
    void quit() override;
    std::vector<NetworkInterface> networkInterfaces() const override;

private:
    /// The screen saver's answer, which holds the cookie that lifts the inhibition.
    std::optional<QDBusPendingReply<uint>> m_inhibition;
};

} // namespace brix
