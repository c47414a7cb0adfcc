/*
 * Opens and closes a window several times over one folder and checks what is carried over in
 * `window.json`. Each run shows the window when it is built and writes its placement down when it
 * is destroyed, so the braces in the tests mark the runs.
 */
#include "app/WindowPlacement.h"

#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// One run of the game's window, on a disk that outlives it.
struct WindowRun {
    explicit WindowRun(const Folder& disk)
        : placement(window, disk)
    {
        placement.show();
    }

    // Members are destroyed after this body, so the window still exists when it is measured.
    ~WindowRun() { placement.remember(); }

    // Must stay before `placement`, which is built with it and has to go first.
    QWidget window;
    WindowPlacement placement;
};

TEST(WindowPlacement, FillsTheFreeAreaAtFirstAndThenOpensAsItWasLeft)
{
    const QTemporaryDir directory;
    const Folder disk(directory.path());
    const QRect freeArea = QWidget().screen()->availableGeometry();
    {
        WindowRun first(disk);
        EXPECT_EQ(first.window.geometry().size(), freeArea.size());
        first.placement.toggleFullScreen();
    }
    {
        WindowRun second(disk);
        EXPECT_TRUE(second.window.isFullScreen());
        second.placement.toggleFullScreen();
        EXPECT_FALSE(second.window.isFullScreen());
        // The first run filled the free area, so the window is made normal before it gets a size
        // of its own.
        second.window.showNormal();
        second.window.setGeometry(40, 30, 500, 300);
    }
    {
        WindowRun third(disk);
        EXPECT_FALSE(third.window.isFullScreen());
        EXPECT_EQ(third.window.geometry().size(), QSize(500, 300));
    }
    // The number is far too large for a coordinate, "top" is no number and 1 is no boolean. The
    // usable width and height are not taken either: the window fills the free area as at first.
    disk.write("window.json", R"({"x": 1e300, "y": "top", "width": 500, "height": 300, "fullScreen": 1})");
    const WindowRun damaged(disk);
    EXPECT_EQ(damaged.window.geometry().size(), freeArea.size());
}

TEST(WindowPlacement, AWindowThatWasNeverShownIsNotWrittenDown)
{
    const QTemporaryDir directory;
    const Folder disk(directory.path());
    {
        QWidget window;
        const WindowPlacement placement(window, disk);
        placement.remember();
    }
    EXPECT_FALSE(disk.exists("window.json"));
}

} // namespace
} // namespace brix::test
