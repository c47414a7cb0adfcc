/*
 * Runs the program: it answers simple questions from the command line, loads the settings, then
 * makes the platform, the server and the game in that order and enters the event loop. Each object
 * is used by those made after it, and they are destroyed in reverse, so the game ends before the
 * server it may be talking to.
 */
#include "app/OwnServer.h"
#include "app/QtDialogs.h"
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
        // Keeps Qt from reading markup into the message, which may quote text from the settings
        // file.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
}

/// Answers --help and --version before anything is made, even without a display.
std::optional<int> answerQuestion(int argc, char** argv)
{
    // Looks at a single argument; with none or several the question stays empty and the game
    // starts as usual.
    const std::string_view question = argc == 2 ? argv[1] : "";
    if (question == "--version") {
        std::cout << "brix " << linuxEdition().versionNumber.toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    if (question == "--help" || question == "-h") {
        std::cout << "usage: brix\n"
                     "Snooker, 8-ball and 9-ball. Settings are read from "
                  << DesktopPlatform::settingsPath().toStdString()
                  << "\n"
                     "F11 takes the window in and out of full screen.\n"
                     "  --help     show this and exit\n"
                     "  --version  show the version and exit\n";
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = answerQuestion(argc, argv))
        return *answered;
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Brix");
    QApplication::setDesktopFileName(linuxEdition().id);
    // Made before the settings are loaded, so that the message about a broken file already has the
    // game's look and language.
    const QtDialogs dialogs;

    const std::optional<AppSettings> settings = loadSettings();
    if (!settings)
        return EXIT_FAILURE;

    DesktopPlatform platform(*settings);
    QApplication::setWindowIcon(QIcon(platform.shipped.path("data/icon.png")));
    // Must come before the game, whose constructor reads the server address that this may write
    // into the settings. The pointer is kept to the end of main because it owns the server.
    const auto ownServer = startOwnServer(platform);
    Snooker game(platform, QApplication::primaryScreen()->size());
    game.showWindow();
    return QApplication::exec();
}
