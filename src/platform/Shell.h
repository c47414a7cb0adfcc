#pragma once

#include <QString>

#include <vector>

namespace brix {

struct NetworkInterface {
    bool active = false;
    QString hardwareAddress;
};

/// What the application asks of the system around it.
class Shell {
public:
    virtual ~Shell() = default;

    /// Hands the address to the browser, the store or whichever application serves it.
    virtual void openUrl(const QString& url) = 0;
    /// While on, the screen neither dims nor locks.
    virtual void setKeepAwake(bool on) = 0;
    virtual void quit() = 0;
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
};

} // namespace brix
