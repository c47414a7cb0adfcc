#pragma once

#include "platform/Callback.h"

namespace brix {

class ExtensionContext;
class Moth;

/// `icon` is a web address from Facebook and Amazon, a file's path from the others, or empty.
using LoginSucceeded = std::function<void(const QString& id, const QString& name, const QString& icon)>;

/// Says which login providers the device offers, and logs the player in through one of them.
class LoginHelper final : public QObject {
public:
    static constexpr auto VIA_GAMCENTER = "GAMCENTER";
    static constexpr auto VIA_GOOGLEPLAY = "GOOGLEPLAY";
    static constexpr auto VIA_AMAZON = "AMAZON";
    static constexpr auto VIA_FACEBOOK = "FACEBOOK";

    explicit LoginHelper(Moth& moth);

    bool hasGameCenter() const;
    bool hasGoogleplay() const;
    bool hasFacebook() const;
    bool hasAmazon() const;
    bool hasAtleastOne() const;

    /// At most one callback runs: `failed` at once when no provider fits. There is no time limit, and a
    /// new login takes the place of one that still waits.
    void Login(const QString& via, const QObject* context, LoginSucceeded succeeded, Callback failed);

private:
    ExtensionContext* providerFor(const QString& via) const;
    void onStatus(const QString& code, const QString& level);

    Moth& m_moth;
    LoginSucceeded m_succeeded;
    Callback m_failed;
    QMetaObject::Connection m_listening;
};

} // namespace brix
