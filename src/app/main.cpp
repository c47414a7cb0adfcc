#include "app/OwnServer.h"
#include "app/Snooker.h"
#include "platform/desktop/DesktopPlatform.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include <iostream>

namespace {

using namespace brix;

std::optional<AppSettings> loadSettings()
{
    try {
        return AppSettings::load(DesktopPlatform::settingsPath());
    } catch (const SettingsError& error) {
        std::cerr << error.what() << '\n';
        // Whoever starts the game from a menu has no terminal to read.
        QMessageBox box(QMessageBox::Critical, "Brix", error.what());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Brix");
    QApplication::setDesktopFileName(linuxEdition().id);

    const std::optional<AppSettings> settings = loadSettings();
    if (!settings)
        return EXIT_FAILURE;

    DesktopPlatform platform(*settings);
    QApplication::setWindowIcon(QIcon(platform.shipped.path("data/icon.png")));
    const auto ownServer = startOwnServer(platform);
    Snooker game(platform, QApplication::primaryScreen()->size());
    game.showWindow();
    return QApplication::exec();
}
