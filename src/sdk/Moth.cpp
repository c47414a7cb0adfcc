/*
 * Brings the SDK up and adapts it to the system it runs on. Init waits for the configuration, then
 * installs the lifecycle handlers and ends in an error alert, an update prompt or a direct call of
 * the callback. Prompts go through NativeAlert, which picks the system's alert, the game's dialog
 * or, with neither, an immediate answer.
 */
#include "sdk/Moth.h"

namespace brix {
namespace {

/// Packaging decorates the id; all builds of an edition share the bare one.
QString normalisedId(QString id)
{
    // For example, "air.com.example.game.debug" becomes "com.example.game".
    if (id.startsWith("air."))
        id.remove(0, 4);
    for (const QString marker : {".egame", ".debug", ".underground"}) {
        if (id.indexOf(marker) > 0)
            id.chop(marker.size());
    }
    return id;
}

} // namespace

Moth::Moth(Platform& platform)
    : m_platform(platform)
    , m_appId(normalisedId(platform.system.descriptor.id))
{
    // The helpers are built with a reference to this object before this body runs, so the
    // extension pointers are still null in their constructors.
    m_extensions.init(platform);
}

QString Moth::AppName() const
{
    const auto& names = m_platform.system.descriptor.names;
    QString name = names.empty() ? QString() : names.front().text;
    // There is no early exit, so the last matching entry wins; without a match the first name
    // stays.
    for (const auto& [language, text] : names) {
        if (language.contains(IsChinese() ? "zh" : "en"))
            name = text;
    }
    return name;
}

QString Moth::AppVersionLable() const
{
    const AppDescriptor& descriptor = m_platform.system.descriptor;
    return descriptor.versionLabel.isEmpty() ? descriptor.versionNumber : descriptor.versionLabel;
}

QString Moth::AppVersionNumber() const
{
    const AppDescriptor& descriptor = m_platform.system.descriptor;
    return descriptor.versionNumber.isEmpty() ? descriptor.versionLabel : descriptor.versionNumber;
}

void Moth::Init(Callback proceed)
{
    if (IsIOS())
        channel = CHANNEL_APPSTORE;

    m_config.getConfig([this, proceed = std::move(proceed)] {
        installHandlers();
        // Called by hand, since the handler just installed hears only later activations.
        m_native.onActivate();

        // These two are for the operators, who read Chinese.
        const auto showError = [&](const QString& message) {
            // Confirming the alert goes on with start-up, so a back end that lacks this app or
            // version does not lock the player out.
            NativeAlert({.title = "错误", .message = message, .onFirst = proceed});
        };
        if (m_config.error() == "app not found.")
            showError("服务器未配置此应用，请联系运营人员配置:" + AppID());
        else if (m_config.error() == "version of gateway not found.")
            showError("服务器未配置此应用在" + channel + "上的版本" + AppVersionNumber() +
                      "，请联系运营人员配置!");
        else
            checkForUpdate(proceed);
    });
}

void Moth::NativeAlert(const Alert& alert)
{
    // With neither kind of dialog the first callback runs as if chosen, or the second if there is
    // no first, so that a caller waiting for an answer is not left hanging.
    if (isSupported())
        m_native.nativeAlert(alert);
    else if (messageCallBack)
        messageCallBack(alert.message, alert.onFirst, alert.onSecond);
    else
        runIfSet(alert.onFirst ? alert.onFirst : alert.onSecond);
}

void Moth::installHandlers()
{
    const Lifecycle* lifecycle = &m_platform.lifecycle;
    connect(lifecycle, &Lifecycle::backPressed, this, &Moth::promptToQuit);
    connect(lifecycle, &Lifecycle::deactivated, this, [this] {
        m_platform.volume.set(0);
        m_native.onDeActivate();
    });
    connect(lifecycle, &Lifecycle::activated, this, [this] {
        m_platform.volume.set(1);
        m_native.onActivate();
    });
    connect(lifecycle, &Lifecycle::exiting, this, [this] {
        if (IsAndroid())
            m_platform.cache.removeAll();
    });
}

void Moth::promptToQuit()
{
    // The message dialog shows Cancel only for a callback, and without it the prompt could only quit.
    NativeAlert({.title = AppName(),
                 .message = say({"Quit game now？", "确定退出游戏？"}),
                 .firstLabel = say({"OK", "确定"}),
                 .onFirst = [this] { m_platform.shell->quit(); },
                 .secondLabel = say({"Cancel", "取消"}),
                 .onSecond = [] {}});
}

void Moth::checkForUpdate(const Callback& proceed)
{
    if (!m_config.updateAvailable()) {
        proceed();
        return;
    }
    const QString description = m_config.latestDesc();
    Alert prompt{.title = say({"New version available:", "发现新版本："}) + m_config.latestVersion(),
                 .message = description.isEmpty() ? say({"Optmized", "优化"}) : description,
                 .firstLabel = say({"Update", "更新"}),
                 .onFirst = [this] { m_platform.shell->openUrl(m_config.latestUrl()); }};
    // The update button only opens the address. A required update gets no second button, and so no
    // way to reach `proceed` from the prompt.
    if (!m_config.updateRequired()) {
        prompt.secondLabel = say({"Cancel", "稍后"});
        prompt.onSecond = proceed;
    }
    NativeAlert(prompt);
}

} // namespace brix
