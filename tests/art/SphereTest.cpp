/*
 * Checks that a ball turned under a veil that is fading in appears in its new pose after a single
 * frame. The canvas beside it counts its own paintings, which tells whether what lies beneath the
 * veil is being redrawn or taken from the raster. The window as displayed is then compared with
 * one painted in full.
 */
#include "art/Sphere.h"

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "stage/StageWindow.h"
#include "support/Offscreen.h"
#include "support/TestPlatform.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Sphere, ThatTurnsBeneathAFadingVeilShowsItsNewPoseAtOnce)
{
    TestPlatform platform;
    Stage stage(platform.clock, Stage::designSize, Language::English);
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    Sphere& ball = stage.root().add<Sphere>({}, poolBall(9), 60).at(400, 300);
    int strokes = 0;
    stage.root().add<Canvas>({}, QRectF(600, 300, 50, 50), [&strokes](QPainter& painter) {
        ++strokes;
        painter.fillRect(QRectF(600, 300, 50, 50), Qt::cyan);
    });
    const QRectF whole({}, stage.size());
    Canvas& veil = stage.root().add<Canvas>(
        {}, whole, [whole](QPainter& painter) { painter.fillRect(whole, QColor(0, 0, 0, 100)); });
    stage.flats().addVeil(veil);
    veil.setOpacity(0);
    veil.tween(0.5).opacity(1);
    // What lies beneath the veil is drawn from one raster from here.
    for (int frame = 0; frame < 4; ++frame) {
        platform.runFrames(1);
        stage.waitForAside();
    }
    const auto showing = [&] {
        return QApplication::primaryScreen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Had the canvas been painted in this frame, no raster would be in use and the last comparison
    // would prove nothing about it.
    strokes = 0;
    platform.runFrames(1);
    ASSERT_EQ(strokes, 0) << "what lies beneath is not drawn from one raster";

    const auto painted = [&] {
        QImage picture;
        stage.paintWhole([&] { picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32); });
        return picture;
    };
    const QImage before = painted();
    ball.setPose({.shine = {0.2, -0.4}, .right = {0, 0, -1}, .down = {0, 1, 0}, .front = {1, 0, 0}});
    const QImage turned = painted();
    // A pose that looked the same would let the last check pass without any redrawing.
    ASSERT_TRUE(turned != before) << "the ball did not turn";
    platform.runFrames(1);
    // No frame runs between the two pictures, so the veil is equally opaque in both.
    EXPECT_TRUE(showing() == painted()) << "the ball is shown as it was";
}

} // namespace
} // namespace brix::test
