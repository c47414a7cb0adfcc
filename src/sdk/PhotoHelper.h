#pragma once

#include "platform/Callback.h"

#include <QImage>

#include <map>

namespace brix {

class Moth;

/// Fetches players' photos from the back end, a file, the web or Game Center, and uploads the player's own.
class PhotoHelper final : public QObject {
public:
    static constexpr auto ICON_BASEURL = "/geticon.php";
    static constexpr auto ICON_UPLOADURL = "/iconupload.php";
    /// The longer side of an uploaded photo, in pixels.
    static constexpr int uploadSize = 128;

    /// Runs once, after the call has returned. The picture is null unless `ok`.
    using PhotoCallback = std::function<void(bool ok, const QImage& picture)>;
    using PathCallback = std::function<void(const QString& path)>;

    explicit PhotoHelper(Moth& moth);

    void GetServerPhoto(const QString& playerId, const QObject* context, PhotoCallback done);
    void GetLocalFilePhoto(const QString& path, const QObject* context, PhotoCallback done = {});
    /// Fetches the picture at `url` and uploads it as the player's photo.
    void getPhoto(const QString& playerId, const QString& url, const QObject* context, PhotoCallback done);
    /// On iOS and the Mac alone. Gives the photo's path, the extension's failure text, or "" without the
    /// extension. A later request for the same player takes the place of the earlier one.
    void GetGameCenterPlayerPhoto(const QString& playerId, const QObject* context, PathCallback done);

    void savePhotoToServer(const QImage& picture, const QString& playerId);

private:
    QString addressOf(const QString& path, const QString& playerId) const;
    void onGameCenterStatus(const QString& code, const QString& level);

    Moth& m_moth;
    std::map<QString, PathCallback> m_gameCenterCallbacks;
};

} // namespace brix
