#pragma once

#include "platform/Callback.h"
#include "platform/Json.h"

#include <QStringList>

namespace brix {

class Moth;

/// The back end's configuration of this edition, fetched once at start-up. Without a usable answer it
/// is empty, and the server's time is the device's.
class AppConfig final : public QObject {
public:
    explicit AppConfig(Moth& moth);

    /// Calls `done` once the answer, or the failure, has been handled.
    void getConfig(Callback done);

    QString error() const;
    bool isOnline() const;
    bool updateAvailable() const;
    QString latestVersion() const;
    QString latestUrl() const;
    QString latestDesc() const;
    bool updateRequired() const;
    QStringList adPriority() const;
    QString appURL() const;
    /// Milliseconds since the epoch. Setting the device's clock does not move it.
    double serverTime() const;

private:
    void adopt(Json config);
    const Json& latest() const;

    Moth& m_moth;
    Json m_config;
    double m_serverTimeAtStart = 0;
};

} // namespace brix
