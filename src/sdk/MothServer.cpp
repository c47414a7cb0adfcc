/*
 * Wraps each request in the same form and posts it below one root. The public requests differ only
 * in their path, save for the integrity token that goes with a save; post adds the cache buster
 * and hands back the body. The root must be set before the first request.
 */
#include "sdk/MothServer.h"

#include "platform/Platform.h"
#include "sdk/Base64Util.h"
#include "wire/IntegrityToken.h"

namespace brix {

MothServer::MothServer(Platform& platform)
    : m_platform(platform)
{}

void MothServer::setServerRoot(const QString& root)
{
    m_root = root;
    m_platform.http->authorize(root, m_platform.authorization());
}

void MothServer::getAppConfig(const Json& request, const QObject* context, Answer done) const
{
    post("/app_configV5.php", request, context, std::move(done));
}

void MothServer::getSavedData(const Json& request, const QObject* context, Answer done) const
{
    post("/dataloader.php", request, context, std::move(done));
}

void MothServer::saveData(const Json& request, const QObject* context, Answer done) const
{
    // The back end expects the token as it is, its "+" not escaped.
    const std::string token =
        wire::integrityToken(textAt(request, "userid").toStdString(), textAt(request, "k").toStdString());
    post("/datasaver.php?v=2&e=" + QString::fromStdString(token), request, context, std::move(done));
}

void MothServer::post(const QString& path, const Json& request, const QObject* context, Answer done) const
{
    // The changing time keeps a cached answer from being served. "/dataloader.php" gets "?r=",
    // while the save path already has a query and gets "&r=".
    const QString cacheBuster = "r=" + QString::number(m_platform.clock.deviceTime());
    const QString url = m_root + path + (path.contains('?') ? '&' : '?') + cacheBuster;
    m_platform.http->postForm(url, {{"jsonData", Base64Util::encodeBytes(toJsonText(request))}}, context,
                              [done = std::move(done)](const HttpResponse& response) {
                                  // A save may come without a callback.
                                  if (done)
                                      done(response.body);
                              });
}

} // namespace brix
