#pragma once

#include "platform/Platform.h"
#include "platform/Text.h"
#include "sdk/AppConfig.h"
#include "sdk/ExtensionManager.h"
#include "sdk/MothServer.h"
#include "sdk/NativeHelper.h"

namespace brix {

/// The SDK's facade: what the application runs on and as what, and the way to its helpers.
class Moth final : public QObject {
public:
    static constexpr auto CHANNEL_APPSTORE = "APPStore";
    static constexpr auto CHANNEL_GOOGLE = "GOOGLE";
    static constexpr auto CHANNEL_STEAM = "STEAM";
    static constexpr auto CHANNEL_DEVELOP = "DEVELOP";

    static constexpr auto macEditionId = "cn.fernwick.brixmac";
    static constexpr auto windowsEditionId = "cn.fernwick.brixwin";

    explicit Moth(Platform& platform);

    /// Fetches the configuration, installs the lifecycle handlers and raises any prompt that the answer
    /// calls for. `proceed` runs when start-up may go on: never, if the player is sent to an update.
    void Init(Callback proceed);
    /// A native alert where the system has them, else the game's own message dialog.
    void NativeAlert(const Alert& alert);

    const QString& AppID() const { return m_appId; }
    QString AppName() const;
    QString AppVersionLable() const;
    QString AppVersionNumber() const;

    bool IsChinese() const { return m_platform.system.languages.value(0).contains("zh"); }
    Language language() const { return IsChinese() ? Language::Chinese : Language::English; }
    bool IsIOS() const { return m_platform.system.manufacturer.contains("iOS"); }
    bool IsAndroid() const { return m_platform.system.manufacturer.contains("Android"); }
    bool IsMac() const { return m_platform.system.manufacturer.contains("Macintosh"); }
    bool IsWindows() const { return m_platform.system.manufacturer.contains("Windows"); }
    /// The system has native alerts and the event tracker.
    bool isSupported() const { return IsIOS() || IsAndroid(); }

    /// The back end's clock, in milliseconds since the epoch: the one for expiries and day counts.
    double ServerTime() const { return m_config.serverTime(); }

    Platform& platform() const { return m_platform; }
    const ExtensionManager& extensions() const { return m_extensions; }
    NativeHelper& native() { return m_native; }
    MothServer& server() { return m_server; }
    const AppConfig& config() const { return m_config; }

    /// The distribution channel, fixed once by start-up.
    QString channel = CHANNEL_APPSTORE;
    /// The game's message dialog, for systems without native alerts.
    std::function<void(const QString& message, Callback onFirst, Callback onSecond)> messageCallBack;

private:
    void installHandlers();
    void promptToQuit();
    void checkForUpdate(const Callback& proceed);
    QString say(const Text& text) const { return text.in(language()); }

    Platform& m_platform;
    QString m_appId;
    ExtensionManager m_extensions;
    NativeHelper m_native{*this};
    MothServer m_server{m_platform};
    AppConfig m_config{*this};
};

} // namespace brix
