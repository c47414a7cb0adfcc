/*
 * Sends requests through Qt's network manager and turns the end of each into a status and a body.
 * Both the silence timer and the size limit act by aborting the reply. An abort also ends in
 * `finished`, so `done` is called from one place.
 */
#include "platform/desktop/NetworkHttp.h"

#include "platform/Clock.h"

#include <QNetworkReply>

namespace brix {
namespace {

QNetworkRequest headerOf(const HttpRequest& request)
{
    QNetworkRequest header{QUrl(request.url)};
    if (!request.contentType.isEmpty())
        header.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (!request.authorization.isEmpty()) {
        header.setRawHeader("Authorization", request.authorization);
        // A redirection must not carry the key to another host.
        header.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::SameOriginRedirectPolicy);
    }
    return header;
}

// Only a complete answer brings its body. A 404 gives 404 without a body; a lost connection gives
// 0, even if it had begun with 200.
HttpResponse responseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The size is checked here again, since a reply can finish before its queued abort has run.
    if (reply.error() == QNetworkReply::NoError && reply.bytesAvailable() <= NetworkHttp::maxAnswerBytes)
        return {status, reply.readAll()};
    return {.status = status >= 400 ? status : 0}; // An answer that was cut short began with 200.
}

} // namespace

void NetworkHttp::transfer(const HttpRequest& request, const QObject* context, HttpCallback done)
{
    QNetworkReply* reply = request.method == "GET"
                               ? m_network.get(headerOf(request))
                               : m_network.sendCustomRequest(headerOf(request), request.method, request.body);

    // The closure is copied into two connections, so the timer is shared: each copy has to stop
    // the same one. A request with a `holdMs` of 30,000 may stay silent for 45 seconds.
    const auto restartSilence = [this, reply, limitMs = silenceLimitMs + request.holdMs,
                                 silence = std::make_shared<Timer>()] {
        silence->stop();
        *silence = clock().after(limitMs, reply, [reply] { reply->abort(); });
    };
    restartSilence();
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restartSilence);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, restartSilence] {
        restartSilence();
        // Nothing is read before the end, so `bytesAvailable` is the whole answer so far. The
        // abort is queued because it would otherwise emit `finished` from inside this signal.
        if (reply->bytesAvailable() > maxAnswerBytes)
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    // Deleting the reply drops the request, and its callback with it, once the context is gone.
    QObject::connect(context, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        done(responseOf(*reply));
    });
}

} // namespace brix
