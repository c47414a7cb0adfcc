#pragma once

#include "platform/Callback.h"
#include "platform/Json.h"

namespace brix {

class Platform;

/// Posts the SDK's requests to the back end: a form whose one field holds the Base64 of a JSON object.
class MothServer {
public:
    /// Receives the answer's body, or nothing after an I/O error.
    using Answer = std::function<void(const QByteArray&)>;

    explicit MothServer(Platform& platform);

    /// The start of every back-end address, without a trailing "/".
    const QString& SERVER_ROOT() const { return m_root; }
    /// Also makes every request below the root carry the installation's key.
    void setServerRoot(const QString& root);

    void getAppConfig(const Json& request, const QObject* context, Answer done) const;
    void getSavedData(const Json& request, const QObject* context, Answer done) const;
    void saveData(const Json& request, const QObject* context, Answer done = {}) const;

private:
    void post(const QString& path, const Json& request, const QObject* context, Answer done) const;

    Platform& m_platform;
    QString m_root;
};

} // namespace brix
