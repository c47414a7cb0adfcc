#pragma once

#include <QImage>
#include <QObject>

namespace brix {

class LoginHelper;
class Moth;
class PhotoHelper;
class Store;

/// Who the player is: id, name and photo. The identity comes from a login or a guest's sign-up, and once
/// stored it serves every later run.
class GCHandler final : public QObject {
    Q_OBJECT

public:
    GCHandler(Moth& moth, LoginHelper& login, PhotoHelper& photos);

    /// Takes the stored identity, or else logs in by `method` (see `LoginHelper`). Ends in exactly one of
    /// the three signals; a failure may be raised before this returns.
    void init(const QString& method = {});
    /// Signs a guest up under the device's id, unless an identity is stored. Raises nothing.
    void registeUser(const QString& name, const QImage& photo);
    /// Also uploads the photo, unless it is null.
    void setUserIcon(const QImage& photo);

    const QString& playerID() const { return m_playerId; }
    const QString& playerName() const { return m_playerName; }
    /// Null until a photo has been found or set.
    const QImage& playerIcon() const { return m_playerIcon; }
    bool hasRegisted() const;

signals:
    void E_LOGIN();
    /// The player is known but has no photo.
    void E_LOGIN_NOICON();
    void E_LOGIN_FAILED();

private:
    void keepIdentity(const QString& id, const QString& name);
    void findPhoto(const QString& method, const QString& icon);
    void fetchServerPhoto();
    void finishLogin(bool hasPhoto, const QImage& photo);

    Moth& m_moth;
    LoginHelper& m_login;
    PhotoHelper& m_photos;
    Store& m_store;
    QString m_playerId = "T-Default";
    QString m_playerName = "T-Default";
    QImage m_playerIcon;
};

} // namespace brix
