/*
 * Restores the window's place at the start and writes it to a small JSON file when it changes mode
 * or the game ends. show reads the file, toggleFullScreen and remember keep it up to date, and
 * m_maximised carries the state to return to while the window fills the screen.
 */
#include "app/WindowPlacement.h"

#include "platform/Json.h"

#include <QScreen>
#include <QShortcut>

namespace brix {
namespace {

constexpr auto fileName = "window.json";
/// Beyond any screen.
constexpr double maxPixels = 100'000;

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, const Folder& folder)
    : m_window(window)
    , m_folder(folder)
{
    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    fullScreenKey->setContext(Qt::WindowShortcut);
    connect(fullScreenKey, &QShortcut::activated, this, &WindowPlacement::toggleFullScreen);
}

void WindowPlacement::show()
{
    m_shown = true;
    const Json kept = parseJson(m_folder.read(fileName).value_or(""));
    const auto pixels = [&kept](std::string_view key) {
        // A missing or unreadable number counts as 0. Clamping comes before the cast, because
        // converting a double that does not fit into an int is undefined.
        return static_cast<int>(std::clamp(numberOf(memberOf(kept, key)).value_or(0), -maxPixels, maxPixels));
    };
    const QRect normal(pixels("x"), pixels("y"), pixels("width"), pixels("height"));
    const QRect freeArea = m_window.screen()->availableGeometry();
    // Without a file the rectangle is 0 by 0 and intersects nothing, so it counts as unknown. So
    // does a place on a screen that is no longer connected, which would open the window out of
    // sight.
    const bool known = normal.width() >= m_window.minimumWidth() &&
                       normal.height() >= m_window.minimumHeight() && freeArea.intersects(normal);
    if (known)
        m_window.setGeometry(normal);
    m_maximised = !known || memberOf(kept, "maximised") == true;
    if (memberOf(kept, "fullScreen") == true)
        m_window.showFullScreen();
    else
        showInWindow();
}

void WindowPlacement::showInWindow()
{
    if (m_maximised) {
        // Without a window manager to do it, maximising alone would leave the window as it is.
        m_window.setGeometry(m_window.screen()->availableGeometry());
        m_window.showMaximized();
    } else {
        m_window.showNormal();
    }
}

void WindowPlacement::toggleFullScreen()
{
    if (m_window.isFullScreen()) {
        showInWindow();
    } else {
        // Read before the switch, so that showInWindow can later go back to the same state.
        m_maximised = m_window.isMaximized();
        m_window.showFullScreen();
    }
    remember();
}

void WindowPlacement::remember() const
{
    // Snooker's destructor calls this in a full-screen edition too, where show never ran; the file
    // then stays untouched.
    if (!m_shown)
        return;
    // The size the window has when neither maximised nor full screen, so that the next run does
    // not take the screen's size for the player's own.
    const QRect normal = m_window.normalGeometry();
    const bool fullScreen = m_window.isFullScreen();
    const Json kept = {{"x", normal.x()},
                       {"y", normal.y()},
                       {"width", normal.width()},
                       {"height", normal.height()},
                       {"maximised", fullScreen ? m_maximised : m_window.isMaximized()},
                       {"fullScreen", fullScreen}};
    m_folder.write(fileName, toJsonText(kept));
}

} // namespace brix
