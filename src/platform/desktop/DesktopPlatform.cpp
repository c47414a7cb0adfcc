/*
 * Fills the service fields inherited from `Platform` with their desktop versions and ties Qt's
 * application signals to the lifecycle. The base class is built first, since the services are
 * given its clock, folders and volume. Playback and recording share one `SoundSystem`.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopFileDialog.h"
#include "platform/desktop/DesktopNative.h"
#include "platform/desktop/DesktopRecorder.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/NetworkHttp.h"
#include "platform/desktop/NetworkSockets.h"
#include "platform/desktop/SoundSystem.h"

#include <QGuiApplication>
#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace brix {
namespace {

// The generic locations leave out the application's name, so the folder does not depend on it.
// With the usual XDG defaults the data folder is "~/.local/share/brix".
QString ownFolderIn(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/brix";
}

} // namespace

DesktopPlatform::DesktopPlatform(AppSettings appSettings)
    : Platform(ownFolderIn(QStandardPaths::GenericDataLocation),
               ownFolderIn(QStandardPaths::GenericCacheLocation), QRandomGenerator::system()->generate64())
{
    const QLocale locale = QLocale::system();
    const QStringList languages = locale.uiLanguages();
    // `value(0)` gives an empty string for an empty list, where `first()` would not be allowed.
    system = {.manufacturer = "Linux",
              .languages = languages,
              .language = languages.value(0),
              .descriptor = linuxEdition()};
    settings = std::move(appSettings);

    http = std::make_unique<NetworkHttp>(clock);
    sockets = std::make_unique<NetworkSockets>(clock);
    shell = std::make_unique<DesktopShell>();
    extensions[DesktopNative::id] = std::make_unique<DesktopNative>(home, locale);
    fileDialog = std::make_unique<DesktopFileDialog>();

    const auto soundSystem = std::make_shared<SoundSystem>();
    audio = std::make_unique<DesktopAudio>(volume, soundSystem);
    extensions[DesktopRecorder::id] = std::make_unique<DesktopRecorder>(cache, soundSystem);

    // Only `ApplicationActive` counts as active; inactive, hidden and suspended all arrive as
    // false.
    QObject::connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, &lifecycle,
        [this](Qt::ApplicationState state) { lifecycle.setActive(state == Qt::ApplicationActive); });
    QObject::connect(qGuiApp, &QGuiApplication::aboutToQuit, &lifecycle, &Lifecycle::exiting);
    // Finding the system's network monitor takes a while, and the first picture need not wait for it.
    clock.after(2000, &lifecycle, [this] { watchNetwork(); });
}

QString DesktopPlatform::settingsPath()
{
    // Static, so that the path can be had before there is a platform, whose constructor already
    // takes the settings.
    return ownFolderIn(QStandardPaths::GenericConfigLocation) + "/settings.json";
}

void DesktopPlatform::watchNetwork()
{
    // `instance()` is null until a backend has been loaded, so the connection has to come after
    // the load has succeeded. Where no backend can tell reachability, nothing is connected.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged,
                         &lifecycle, &Lifecycle::networkChanged);
    }
}

} // namespace brix
