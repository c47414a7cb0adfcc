/*
 * Chooses the extension that serves a login on the present platform and turns its status events
 * into one of two callbacks. Login stores the callbacks, asks providerFor for the extension, and
 * then either hands over to a FacebookLogin object or listens itself until onStatus sees a final
 * code.
 */
#include "sdk/LoginHelper.h"

#include "sdk/Base64Util.h"
#include "sdk/FacebookLogin.h"
#include "sdk/Moth.h"

namespace brix {

LoginHelper::LoginHelper(Moth& moth)
    : m_moth(moth)
{}

bool LoginHelper::hasGameCenter() const
{
    return m_moth.extensions().login_gamecenter;
}

bool LoginHelper::hasGoogleplay() const
{
    ExtensionContext* provider = m_moth.extensions().login_googleplay;
    return provider && m_moth.isSupported() && boolOf(provider->call("ServiceAvailable"));
}

bool LoginHelper::hasFacebook() const
{
    return m_moth.extensions().login_facebook;
}

bool LoginHelper::hasAmazon() const
{
    return m_moth.extensions().login_amazon;
}

bool LoginHelper::hasAtleastOne() const
{
    return hasAmazon() || hasGameCenter() || hasGoogleplay() || hasFacebook();
}

void LoginHelper::Login(const QString& via, const QObject* context, LoginSucceeded succeeded, Callback failed)
{
    // Without this, a late answer to the previous login would run the callbacks stored below.
    disconnect(m_listening);
    m_succeeded = whileAlive(context, std::move(succeeded));
    m_failed = whileAlive(context, std::move(failed));

    ExtensionContext* provider = providerFor(via);
    if (!provider) {
        std::exchange(m_failed, {})();
    } else if (via == VIA_FACEBOOK) {
        // The child has this helper as its parent and so outlives the login, as it must to go on
        // passing links.
        new FacebookLogin(m_moth, m_succeeded, m_failed, this);
    } else {
        m_listening = connect(provider, &ExtensionContext::status, this, &LoginHelper::onStatus);
        provider->call("Login");
    }
}

ExtensionContext* LoginHelper::providerFor(const QString& via) const
{
    const ExtensionManager& extensions = m_moth.extensions();
    if (via == VIA_FACEBOOK)
        return extensions.login_facebook;
    // On Windows every name but Facebook's leads to Steam, so there `via` need not match a
    // constant.
    if (m_moth.IsWindows())
        return extensions.login_steam;
    if ((m_moth.IsIOS() || m_moth.IsMac()) && via == VIA_GAMCENTER)
        return extensions.login_gamecenter;
    if (m_moth.IsAndroid() && via == VIA_GOOGLEPLAY)
        return extensions.login_googleplay;
    if (m_moth.IsAndroid() && via == VIA_AMAZON)
        return extensions.login_amazon;
    return nullptr;
}

void LoginHelper::onStatus(const QString& code, const QString& level)
{
    if (code != "INIT_SUCCEED" && code != "INIT_FAILED")
        return;
    disconnect(m_listening);

    // A failure leaves the answer null, so it has no id and takes the same branch as a malformed
    // success. An empty icon passes, a missing one does not.
    const Json answer = code == "INIT_SUCCEED" ? parseJson(level.toUtf8()) : Json();
    const QString id = textAt(answer, "id");
    const Json& name = memberOf(answer, "name");
    const Json& icon = memberOf(answer, "icon");
    // A callback may start the next login, which replaces it.
    if (id.isEmpty() || !name.is_string() || !icon.is_string())
        std::exchange(m_failed, {})();
    else
        std::exchange(m_succeeded, {})(id, Base64Util::decode(textOf(name)),
                                       Base64Util::decode(textOf(icon)));
}

} // namespace brix
