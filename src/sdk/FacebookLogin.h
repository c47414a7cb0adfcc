#pragma once

#include "sdk/LoginHelper.h"

namespace brix {

/// One login through the social network, begun by construction: a session, then a profile request.
/// The extension must be present. Afterwards the object goes on passing the network's links to it.
class FacebookLogin final : public QObject {
public:
    FacebookLogin(Moth& moth, LoginSucceeded succeeded, Callback failed, QObject* parent);

private:
    void onStatus(const QString& code, const QString& level);
    void onProfile(const QString& text);
    void onInvoked(const QStringList& arguments);

    Moth& m_moth;
    ExtensionContext& m_provider;
    LoginSucceeded m_succeeded;
    Callback m_failed;
    QMetaObject::Connection m_listening;
};

} // namespace brix
