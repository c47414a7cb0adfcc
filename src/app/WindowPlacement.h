#pragma once

#include "platform/Folder.h"

#include <QWidget>

namespace brix {

/// Where the Linux window opens, and how it was left: filling the screen's free area the first time, then
/// as the player left it. F11 takes it in and out of full screen.
class WindowPlacement final : public QObject {
public:
    /// Keeps what it remembers in `folder`.
    WindowPlacement(QWidget& window, const Folder& folder);

    /// Shows the window as it was left, or maximised on the first run.
    void show();
    void toggleFullScreen();
    /// Writes down its size and whether it fills the screen, for the next run, once it has been shown.
    void remember() const;

private:
    void showInWindow();

    QWidget& m_window;
    const Folder& m_folder;
    bool m_shown = false;
    /// Whether leaving full screen goes back to a maximised window.
    bool m_maximised = true;
};

} // namespace brix
