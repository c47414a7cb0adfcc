/*
 * Establishes who the player is and finds their picture. `init` uses the stored identity or else
 * logs in, and either way continues through a photo lookup to `finishLogin`, whose signal ends the
 * sequence. `registeUser` is the other way to gain an identity and emits neither of those signals.
 * All of them share the stored id: once it is not empty, the player counts as registered.
 */
#include "online/GCHandler.h"

#include "sdk/LoginHelper.h"
#include "sdk/Moth.h"
#include "sdk/PhotoHelper.h"
#include "sdk/Pictures.h"

#include <QBuffer>

namespace brix {
namespace {

// The file name and the keys below locate data saved by earlier runs; after a change that data
// would no longer be found.
constexpr auto ownPhotoFile = "photo.png";
constexpr auto storeName = "cn.fernwick.sfs.GCHandler";
constexpr auto idKey = "playerID";
constexpr auto nameKey = "_playerName";
constexpr auto unnamed = "guest";

} // namespace

GCHandler::GCHandler(Moth& moth, LoginHelper& login, PhotoHelper& photos)
    : m_moth(moth)
    , m_login(login)
    , m_photos(photos)
    , m_store(moth.platform().stores.open(storeName))
{}

bool GCHandler::hasRegisted() const
{
    return !textAt(m_store.data(), idKey).isEmpty();
}

void GCHandler::init(const QString& method)
{
    // A platform id serves until the stored one or the login replaces it, and it remains if the
    // login fails.
    if (m_moth.IsIOS())
        m_playerId = "T-IOS";
    if (m_moth.IsAndroid())
        m_playerId = "T-Android";

    if (hasRegisted()) {
        m_playerId = textAt(m_store.data(), idKey);
        m_playerName = textAt(m_store.data(), nameKey, unnamed);
        fetchServerPhoto();
        return;
    }
    m_login.Login(
        method, this,
        [this, method](const QString& id, const QString& name, const QString& icon) {
            // The identity has to be set first, because the photo lookup uses `m_playerId`.
            keepIdentity(id, name.isEmpty() ? unnamed : name);
            findPhoto(method, icon);
        },
        [this] { emit E_LOGIN_FAILED(); });
}

void GCHandler::registeUser(const QString& name, const QImage& photo)
{
    if (hasRegisted())
        return;
    keepIdentity(m_moth.native().macAddress(), name);
    setUserIcon(photo);
}

void GCHandler::setUserIcon(const QImage& photo)
{
    m_playerIcon = photo;
    // A null image clears the icon in memory only; the kept file is not overwritten and nothing is
    // uploaded.
    if (photo.isNull())
        return;
    m_photos.savePhotoToServer(photo, m_playerId);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (photo.save(&buffer, "PNG"))
        m_moth.platform().documents.write(ownPhotoFile, encoded);
}

void GCHandler::keepIdentity(const QString& id, const QString& name)
{
    m_playerId = id;
    m_playerName = name;
    m_store.data()[idKey] = id;
    m_store.data()[nameKey] = name;
    m_store.flush();
}

void GCHandler::findPhoto(const QString& method, const QString& icon)
{
    if (icon.isEmpty()) {
        fetchServerPhoto();
    } else if (method == LoginHelper::VIA_FACEBOOK || method == LoginHelper::VIA_AMAZON) {
        m_photos.getPhoto(m_playerId, icon, this, std::bind_front(&GCHandler::finishLogin, this));
    } else {
        m_photos.GetLocalFilePhoto(icon, this, [this](bool ok, const QImage& photo) {
            // A failed read falls back to the server's picture, so the login can still end with
            // one.
            if (!ok)
                return fetchServerPhoto();
            finishLogin(true, photo);
            m_photos.savePhotoToServer(photo, m_playerId);
        });
    }
}

void GCHandler::fetchServerPhoto()
{
    m_photos.GetServerPhoto(m_playerId, this, [this](bool ok, const QImage& photo) {
        if (ok)
            return finishLogin(true, photo);
        // Or a player who is offline would have to choose a picture at every start.
        const QImage kept = decodePicture(m_moth.platform().documents.read(ownPhotoFile).value_or(""));
        // The server gave no picture, so the kept one is sent to it again.
        if (!kept.isNull())
            m_photos.savePhotoToServer(kept, m_playerId);
        finishLogin(!kept.isNull(), kept);
    });
}

void GCHandler::finishLogin(bool hasPhoto, const QImage& photo)
{
    if (hasPhoto) {
        // Set before the signal, so that a slot reading the icon finds the new one. Without a
        // photo the previous icon is left as it was.
        m_playerIcon = photo;
        emit E_LOGIN();
    } else {
        emit E_LOGIN_NOICON();
    }
}

} // namespace brix
