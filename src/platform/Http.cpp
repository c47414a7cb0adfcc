/*
 * Checks requests and hands them to `transfer`, which a subclass supplies. `get` and `postForm`
 * only build a request for `send`, where the callback is guarded and the address vetted before the
 * key is added.
 */
#include "platform/Http.h"

#include "platform/Clock.h"

namespace brix {

QString encodeFields(const Fields& fields)
{
    QStringList pairs;
    for (const auto& [key, value] : fields)
        pairs << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

Http::Http(Clock& clock)
    : m_clock(clock)
{}

void Http::authorize(const QString& root, const QByteArray& authorization)
{
    m_authorizedRoot = QUrl(root);
    m_authorization = authorization;
}

void Http::send(HttpRequest request, const QObject* context, HttpCallback done)
{
    const auto finish = whileAlive(context, [done = std::move(done)](const HttpResponse& response) {
        // A failed answer keeps its status but loses its body, so a 404's error page never reaches
        // the caller as content.
        if (done)
            done(response.ok() ? response : HttpResponse{.status = response.status});
    });

    // Dot segments are resolved before the comparison below, so "/api/../x" counts as "/x" and not
    // as a path under "/api".
    const QUrl url = QUrl(request.url).adjusted(QUrl::NormalizePathSegments);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        // Posted, not called, so that the callback never runs inside `send`.
        m_clock.post(context, [finish] { finish(HttpResponse{}); });
        return;
    }
    // The added slash keeps a root of "/api" from matching "/apix".
    const bool toBackEnd = url.scheme() == m_authorizedRoot.scheme() &&
                           url.authority() == m_authorizedRoot.authority() &&
                           url.path().startsWith(m_authorizedRoot.path() + '/');
    if (toBackEnd)
        request.authorization = m_authorization;
    transfer(request, context, finish);
}

void Http::get(const QString& url, const QObject* context, HttpCallback done)
{
    send({.url = url}, context, std::move(done));
}

void Http::postForm(const QString& url, const Fields& form, const QObject* context, HttpCallback done)
{
    send({url, "POST", "application/x-www-form-urlencoded", encodeFields(form).toUtf8()}, context,
         std::move(done));
}

} // namespace brix
