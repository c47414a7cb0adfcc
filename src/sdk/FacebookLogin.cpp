/*
 * Runs one login as a chain of status events: an opened session leads to a request for the
 * player's profile, and its answer yields the id, name and picture address. One connection serves
 * both steps and is cut before either callback runs, so a later status cannot report a second
 * result.
 */
#include "sdk/FacebookLogin.h"

#include "sdk/Moth.h"

namespace brix {

FacebookLogin::FacebookLogin(Moth& moth, LoginSucceeded succeeded, Callback failed, QObject* parent)
    : QObject(parent)
    , m_moth(moth)
    , m_provider(*moth.extensions().login_facebook)
    , m_succeeded(std::move(succeeded))
    , m_failed(std::move(failed))
    , m_listening(connect(&m_provider, &ExtensionContext::status, this, &FacebookLogin::onStatus))
{
    connect(&moth.platform().lifecycle, &Lifecycle::invoked, this, &FacebookLogin::onInvoked);
    const QString& facebook_appID = moth.platform().settings.facebookAppId;
    m_provider.call("init", facebook_appID, nullptr, false);
    m_provider.call("openSessionWithPermissions", Json::array(), "read", true);
}

void FacebookLogin::onStatus(const QString& code, const QString& level)
{
    if (code == "Login") {
        disconnect(m_listening);
        onProfile(level);
    } else if (!code.contains("SESSION")) {
        return;
    } else if (code.contains("SUCCESS") && (code.contains("OPEN") || code.contains("REAUTHORIZE"))) {
        // The last argument comes back as the status code of the answer, which is what the first
        // branch of this method waits for.
        m_provider.call("requestWithGraphPath", "/me", Json::array(), Json::array(), "GET", "Login");
    } else {
        disconnect(m_listening);
        m_failed();
    }
}

void FacebookLogin::onProfile(const QString& text)
{
    const Json profile = parseJson(text.toUtf8());
    const QString id = textAt(profile, "id");
    if (id.isEmpty()) {
        m_failed();
        return;
    }
    const QString& pictureRoot = m_moth.platform().settings.facebookPictureRoot;
    m_succeeded(id, textAt(profile, "name"),
                pictureRoot + '/' + QUrl::toPercentEncoding(id) + "/picture?type=large");
}

void FacebookLogin::onInvoked(const QStringList& arguments)
{
    // An empty list gives an empty string here, so front() is reached only when there is an
    // argument.
    if (m_moth.IsIOS() && arguments.value(0).startsWith("fb"))
        m_provider.call("handleOpenURL", arguments.front());
}

} // namespace brix
