#pragma once

#include <QString>

namespace brix {

class ExtensionContext;
class Platform;

namespace ExtensionGetter {

/// Null when the edition does not carry the extension.
ExtensionContext* getExtension(const Platform& platform, const QString& id);

} // namespace ExtensionGetter

/// The native extensions that the SDK knows. Each is null where it is absent, and until `init`.
struct ExtensionManager {
    void init(const Platform& platform);

    ExtensionContext* ad_adcolony = nullptr;
    ExtensionContext* ad_admob = nullptr;
    ExtensionContext* ad_chartboost = nullptr;
    ExtensionContext* ad_inmobi = nullptr;
    ExtensionContext* ad_startapp = nullptr;
    ExtensionContext* ad_vungle = nullptr;
    ExtensionContext* ad_facebook = nullptr;
    ExtensionContext* login_gamecenter = nullptr;
    ExtensionContext* login_googleplay = nullptr;
    ExtensionContext* login_facebook = nullptr;
    ExtensionContext* login_amazon = nullptr;
    ExtensionContext* login_steam = nullptr;
    ExtensionContext* media_mp3 = nullptr;
    ExtensionContext* native = nullptr;
    ExtensionContext* tracker = nullptr;
};

} // namespace brix
