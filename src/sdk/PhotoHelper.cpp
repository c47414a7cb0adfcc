/*
 * Loads players' pictures and reports them through callbacks. Pictures come through
 * `decodePicture` or `readPicture`, so a null image is the sign of failure, whether the transfer
 * or the content was at fault. Game Center works differently: a request is parked in
 * `m_gameCenterCallbacks` under the player's id until a status signal with that id arrives, and
 * the result is a path.
 */
#include "sdk/PhotoHelper.h"

#include "sdk/Base64Util.h"
#include "sdk/Moth.h"
#include "sdk/Pictures.h"

namespace brix {

PhotoHelper::PhotoHelper(Moth& moth)
    : m_moth(moth)
{
    // One connection serves the requests for all players; the id inside an answer tells them
    // apart.
    if (const ExtensionContext* gameCenter = moth.extensions().login_gamecenter)
        connect(gameCenter, &ExtensionContext::status, this, &PhotoHelper::onGameCenterStatus);
}

void PhotoHelper::GetServerPhoto(const QString& playerId, const QObject* context, PhotoCallback done)
{
    m_moth.platform().http->get(addressOf(ICON_BASEURL, playerId), context,
                                [done = std::move(done)](const HttpResponse& response) {
                                    const QImage picture = decodePicture(response.body);
                                    done(!picture.isNull(), picture);
                                });
}

void PhotoHelper::GetLocalFilePhoto(const QString& path, const QObject* context, PhotoCallback done)
{
    // Posted, so that `done` runs after the call has returned. The file is read in that later turn
    // too, and must still be there then.
    m_moth.platform().clock.post(context, [path, done = std::move(done)] {
        const QImage picture = readPicture(path);
        if (done)
            done(!picture.isNull(), picture);
    });
}

void PhotoHelper::getPhoto(const QString& playerId, const QString& url, const QObject* context,
                           PhotoCallback done)
{
    auto onFetched = [this, playerId, done = std::move(done)](const HttpResponse& response) {
        const QImage picture = decodePicture(response.body);
        const bool ok = !picture.isNull();
        m_moth.native().nativeTrace(ok ? "PhotoHelper:getPhoto:COMPLETE" : "PhotoHelper:getPhoto:IO_ERROR");
        // Runs after a failed fetch too, where the null picture makes it return at once.
        savePhotoToServer(picture, playerId);
        done(ok, picture);
    };
    m_moth.platform().http->get(url, context, whileAlive(this, std::move(onFetched)));
}

void PhotoHelper::GetGameCenterPlayerPhoto(const QString& playerId, const QObject* context, PathCallback done)
{
    if (!m_moth.IsIOS() && !m_moth.IsMac())
        return;
    if (ExtensionContext* gameCenter = m_moth.extensions().login_gamecenter) {
        // Stored before the call, so that an answer given during the call finds its callback.
        m_gameCenterCallbacks[playerId] = whileAlive(context, std::move(done));
        gameCenter->call("GetPlayerPhoto", playerId);
    } else {
        done("");
    }
}

void PhotoHelper::savePhotoToServer(const QImage& picture, const QString& playerId)
{
    if (picture.isNull())
        return;
    const int longerSide = std::max(picture.width(), picture.height());
    // Scales the longer side to 128 either way: 640x480 becomes 128x96, and 64x32 becomes 128x64.
    // A very thin picture, such as 1000x3, would round down to a height of 0, hence the least side
    // of 1.
    const auto fit = [&](int side) { return std::max(1, side * uploadSize / longerSide); };
    const QByteArray png = encodePng(picture.scaled(fit(picture.width()), fit(picture.height()),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (png.isEmpty())
        return;
    // Tied to `m_moth` and not to a caller's context, so the upload can outlive whoever asked for
    // the picture.
    m_moth.platform().http->send({.url = addressOf(ICON_UPLOADURL, playerId),
                                  .method = "POST",
                                  .contentType = "application/octet-stream",
                                  .body = png},
                                 &m_moth);
}

QString PhotoHelper::addressOf(const QString& path, const QString& playerId) const
{
    return m_moth.server().SERVER_ROOT() + path + '?' +
           encodeFields({{"pid", playerId}, {"gid", m_moth.AppID()}});
}

void PhotoHelper::onGameCenterStatus(const QString& code, const QString& level)
{
    // The same signal carries other codes, which are ignored. Both of these bring JSON with the
    // player's id.
    const bool succeeded = code == "LOAD_PHOTO_SUCCEED";
    if (!succeeded && code != "LOAD_PHOTO_FAILED")
        return;
    const Json answer = parseJson(level.toUtf8());
    const auto found = m_gameCenterCallbacks.find(textAt(answer, "id"));
    if (found == m_gameCenterCallbacks.end())
        return;
    const PathCallback done = found->second; // It may ask again, and so replace itself.
    done(succeeded ? Base64Util::decode(textAt(answer, "path")) : level);
}

} // namespace brix
