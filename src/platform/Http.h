#pragma once

#include "platform/Callback.h"

#include <QUrl>

#include <vector>

namespace brix {

class Clock;

struct HttpRequest {
    /// Already percent-encoded where it has to be.
    QString url;
    QByteArray method = "GET";
    QByteArray contentType;
    QByteArray body;
    /// Filled in by `Http` for the back end, and by the tunnel for the game server.
    QByteArray authorization;
    /// How long the server may hold the request back on purpose, as it does with a long poll.
    double holdMs = 0;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Empty unless `ok`.
    QByteArray body;

    /// Anything else is an I/O error.
    bool ok() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using Fields = std::vector<std::pair<QString, QString>>;

/// "key=value&key=value", percent-encoded: a URL's query or the body of a form.
QString encodeFields(const Fields& fields);

/// Fetches http and https addresses. A callback runs once, never before its call has returned and never
/// after `context` is gone; it may be empty.
class Http {
public:
    explicit Http(Clock& clock);
    virtual ~Http() = default;

    /// From now on requests below `root` carry `authorization`.
    void authorize(const QString& root, const QByteArray& authorization);

    void send(HttpRequest request, const QObject* context, HttpCallback done = {});
    void get(const QString& url, const QObject* context, HttpCallback done = {});
    void postForm(const QString& url, const Fields& form, const QObject* context, HttpCallback done = {});

protected:
    /// Carries out a vetted request. `done` is never empty and already guarded by `context`.
    virtual void transfer(const HttpRequest& request, const QObject* context, HttpCallback done) = 0;

    Clock& clock() const { return m_clock; }

private:
    Clock& m_clock;
    QUrl m_authorizedRoot;
    QByteArray m_authorization;
};

} // namespace brix
