/*
 * Exercises what surrounds the game's screens: popups and their shade, the masked switch between
 * screens, notices, animations, text input, scrolling and the painting of the window. Most tests
 * share a fixture whose login never finishes, so that they start from one empty screen that counts
 * the releases it hears. Behaviour is checked by stepping frames and tapping, while painting is
 * checked by counting repainted pixels or comparing grabbed images. Painting tests show a real
 * window first and handle pending events after the frames, because Qt only queues a repaint when
 * one is asked for.
 */
#include "art/Button.h"
#include "art/Panel.h"
#include "art/TextInput.h"
#include "driver/Game.h"
#include "stage/StageWindow.h"
#include "support/Offscreen.h"
#include "support/PaintCounter.h"
#include "support/Pixels.h"
#include "ui/frame/Background.h"
#include "ui/frame/ExternalAnimation.h"
#include "ui/frame/ViewState.h"
#include "ui/widget/Dialog.h"
#include "ui/widget/ScrollList.h"

#include <QApplication>
#include <QBuffer>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace brix::test {
namespace {

// Counts the pointer releases that reach it, which tells a test whether something above it kept
// the pointer away.
class CountingScreen final : public ViewState {
public:
    explicit CountingScreen(Services& services)
        : ViewState(services)
    {}

    int releases = 0;

private:
    void onMouseUp(const PointerEvent&) override { ++releases; }
};

// Has a text field limited to four characters and an OK button that adds to the caller's counter
// before closing. The counter is held by reference and so must outlive the dialog.
class FormDialog final : public Dialog {
public:
    FormDialog(Services& services, int& accepted)
        : Dialog(services, {})
    {
        add<TextInput>("input", 300, 50, Text(), 4).at(0, -120);
        taps().on(add<Button>("btnOk", "OK"), [this, &accepted] {
            ++accepted;
            close();
        });
    }
};

/// A dialog whose pictures take more frames to make than it takes to grow open.
class SlowDialog final : public Dialog {
public:
    explicit SlowDialog(Services& services)
        : Dialog(services, {})
    {
        // Each longer than a frame's share for making pictures ahead, so one is made a frame.
        for (int picture = 0; picture < 25; ++picture) {
            const QRectF area(-100 + 8 * picture, 0, 6, 6);
            // The area is captured by value because the painting happens after the loop that made
            // it has ended.
            add<Picture>({}, area, [area](QPainter& painter) {
                QThread::msleep(4);
                painter.fillRect(area, Qt::red);
            });
        }
    }

    // Stays 0 until the dialog has finished opening, and must not pass 1 afterwards.
    int openings = 0;

private:
    void onOpened() override { ++openings; }
};

/// A game whose frame is empty, because the login never gets its answer.
GameSetup bareFrame(GameSetup setup = {})
{
    // Overwrites any prepare step that the given setup already had, while its other settings are
    // kept.
    setup.prepare = [](TestPlatform& platform) {
        platform.network().scriptsByPath["/app_configV5.php"] = [](const HttpRequest&) {
            return std::nullopt;
        };
    };
    return setup;
}

// The members depend on their order: the game must exist before its services are taken, and those
// before the screen is opened. The constructor's body runs last and removes the sign that waits
// for the login, which would otherwise keep the pointer from the screen.
struct Frame : testing::Test {
    Frame() { game.find<Loading>()->deleteMe(); }

    Game game{bareFrame()};
    Services& services = game.services();
    CountingScreen& screen = services.open<CountingScreen>();
    // Lies outside the dialogs, so a tap here reaches the screen unless something shuts it out.
    const QPointF corner{5, 5};
};

TEST_F(Frame, OnlyTheTopmostPopupIsHeardAndAClosingOneActsOnce)
{
    int lower = 0;
    int upper = 0;
    services.open<FormDialog>(lower);
    // The waiting sign sits between the two dialogs, so it is taken out of the middle of the
    // stack. Asking for that twice must do no more than asking once.
    Loading& busy = services.open<Loading>();
    services.open<FormDialog>(upper);
    busy.deleteMe();
    busy.deleteMe();

    // The second tap on OK comes while the upper dialog is closing. It must neither count again
    // nor fall through to the lower dialog's button of the same name.
    game.settle().tap(corner).tap("btnOk").tap("btnOk");
    EXPECT_EQ(std::tuple(upper, lower, screen.releases), std::tuple(1, 0, 0));
    // With the upper dialog gone the lower one answers, and once that has gone too the corner
    // belongs to the screen again.
    game.settle().tap("btnOk").settle().tap(corner);
    EXPECT_EQ(std::tuple(upper, lower, screen.releases), std::tuple(1, 1, 1));
    EXPECT_FALSE(game.has("dimmer"));
}

TEST_F(Frame, APopupStaysInSightAboveAScreenThatOpensLater)
{
    int accepted = 0;
    const FormDialog& dialog = services.open<FormDialog>(accepted);
    const CountingScreen& later = services.open<CountingScreen>();
    const std::vector<Clip*> topmostFirst = game.shownClips();
    // The clips are listed from the top down, so the smaller position is the one nearer the
    // viewer.
    EXPECT_TRUE(std::ranges::find(topmostFirst, &dialog) < std::ranges::find(topmostFirst, &later));
}

TEST_F(Frame, ASwitchBuildsOneTargetAndShutsThePointerOut)
{
    std::string built;
    // The first callback builds the new screen behind the shut mask, and the second runs when the
    // mask has opened again.
    services.view.trans([&] { built += "first "; }, [&] { built += "opened"; });
    game.tap(corner).runFrames(28);
    EXPECT_EQ(built, "");
    game.runFrames(1);
    // A switch is already under way, so this request is dropped and not kept for later. Its word
    // never appears in the text.
    services.view.trans([&] { built += "second "; });
    game.tap(corner).runFrames(34);
    EXPECT_EQ(built, "first ");
    game.runFrames(1).tap(corner);
    EXPECT_EQ(built, "first opened");
    // Of the three taps the first two fell within the switch, so the screen heard the last alone.
    EXPECT_EQ(screen.releases, 1);
}

TEST_F(Frame, ADialogGrowsOpenFromWhenItCanBeShownAndSaysOnceThatItHasOpened)
{
    game.showWindow(Stage::designSize.toSize());
    game.settle();
    const SlowDialog& dialog = services.open<SlowDialog>();
    // The scale at birth is kept as a measure, since the dialog must not grow while its pictures
    // are still being made.
    const double shut = dialog.scale();
    game.runUntil([&] { return dialog.isVisible(); }, 5);
    EXPECT_EQ(dialog.openings, 0);
    // Allows a tenth of the way from the starting scale to full size. Starting at 0.5, for
    // instance, the limit would be 0.55.
    EXPECT_LT(dialog.scale(), shut + 0.1 * (1 - shut)) << "grown while it could not be seen";
    // The extra second gives a repeated opening the time to show itself in the count.
    game.runUntil([&] { return dialog.openings > 0; }, 5).runSeconds(1);
    EXPECT_DOUBLE_EQ(dialog.scale(), 1);
    EXPECT_EQ(dialog.openings, 1);

    // One closed before it could be shown goes, and does not open when it could.
    bool left = false;
    // Closing comes before the dialog was ever visible, yet the callback must still run, or
    // whoever waits for it would wait for good.
    services.open<SlowDialog>().close([&] { left = true; });
    game.runUntil([&] { return left; }, 5);
    EXPECT_TRUE(left);
}

TEST_F(Frame, APopupDimsTheWindowFromTheFrameAfterTheOneThatShowedIt)
{
    game.showWindow(Stage::designSize.toSize());
    game.settle();
    PaintCounter repaints(game.window().surface());
    const QSize window = game.window().surface().size();
    const double windowPixels = static_cast<double>(window.width()) * window.height();
    // Steps the frames, lets the queued paint events happen and returns the pixels painted since
    // the count was last taken. One repaint of the whole window equals windowPixels, so a result
    // below half of that rules out a full repaint.
    const auto repaintedIn = [&](int frames) {
        game.runFrames(frames);
        runPendingEvents();
        return repaints.takePixels();
    };
    // Kept from sight while its pictures are made, it dims the window once it is shown.
    SlowDialog& dialog = services.open<SlowDialog>();
    EXPECT_LT(repaintedIn(1), 0.5 * windowPixels) << "the window repainted whole as the dialog was built";
    // The limit of 60 frames leaves room for the 25 pictures, made one a frame, and still ends the
    // loop if the dialog never appears.
    for (int frame = 0; frame < 60 && !dialog.isVisible(); ++frame)
        EXPECT_LT(repaintedIn(1), 0.5 * windowPixels) << "dimmed while the dialog could not be seen";
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_LT(repaintedIn(1), 0.5 * windowPixels) << "the window repainted whole as the dialog came in";
    // Two frames of a changing shade have to repaint more than one whole window between them.
    EXPECT_GT(repaintedIn(2), windowPixels) << "not dimmed";

    // Taken away, its shade fades from the frame after.
    game.settle();
    // Discards what settling painted, so that the next figure belongs to the removal alone.
    repaints.takePixels();
    services.view.removePopUp(dialog);
    EXPECT_LT(repaintedIn(1), 0.5 * windowPixels) << "the shade faded as the dialog was taken away";
    EXPECT_GT(repaintedIn(2), windowPixels) << "the shade did not fade";

    // One taken away before its shade came leaves nothing behind.
    services.view.removePopUp(services.open<SlowDialog>());
    game.settle();
    EXPECT_FALSE(game.has("dimmer"));
    EXPECT_FALSE(game.has("shade"));
}

TEST_F(Frame, WhatASwitchBuildsBehindItsShutMaskIsPaintedOnceTheMaskOpens)
{
    game.showWindow(Stage::designSize.toSize());
    game.settle();
    int strokes = 0;
    services.view.trans([&] {
        screen.add<Canvas>({}, QRectF(100, 100, 50, 50), [&strokes](QPainter& painter) {
            ++strokes;
            painter.fillRect(QRectF(100, 100, 50, 50), Qt::red);
        });
    });
    // After 33 frames the new content has been built but the mask has not opened yet. The
    // assertion below guards this timing, without which a count of zero would prove nothing.
    game.runFrames(33);
    ASSERT_TRUE(services.view.isSwitching());
    EXPECT_EQ(strokes, 0) << "painted behind the shut mask";
    game.settle();
    EXPECT_GT(strokes, 0);
}

TEST_F(Frame, ASwitchRepaintsOnlyWhereItsMaskMovedAndShowsWhatAWholePaintWould)
{
    const QRectF whole({}, services.stage.size());
    // Screens unlike each other everywhere, so that whatever is not repainted where it changed shows.
    const auto stripes = [&](Clip& holder, const QColor& colour) {
        holder.add<Picture>({}, whole, [whole, colour](QPainter& painter) {
            painter.fillRect(whole, colour);
            painter.setPen(QPen(Qt::white, 6));
            // The lines slant to the right by the full height, so they start that far left of the
            // edge to cover the lower left corner too.
            for (double x = -whole.height(); x < whole.width(); x += 40)
                painter.drawLine(QPointF(x, 0), QPointF(x + whole.height(), whole.height()));
        });
    };
    stripes(screen, Qt::darkBlue);
    // At the stage's own size, and at one where its units are not the window's pixels.
    for (const auto& [scale, colour] : {std::pair(1.0, Qt::darkRed), std::pair(1.5, Qt::darkGreen)}) {
        SCOPED_TRACE(scale);
        game.showWindow((Stage::designSize * scale).toSize());
        game.settle();
        PaintCounter repaints(game.window().surface());
        const QSize window = game.window().surface().size();
        const double windowPixels = static_cast<double>(window.width()) * window.height();
        // Compares what the piecewise repaints have left on the screen with a picture painted
        // whole. A spot that changed without being repainted still shows the other screen's
        // stripes and differs by far more than the tolerance of 16. The count is emptied
        // afterwards, so that the comparison's own painting is not charged to the switch.
        const auto showsAsAWholePaint = [&] {
            const QImage shown = QApplication::primaryScreen()->grabWindow(game.window().winId()).toImage();
            // The mask's smoothed edge, drawn in pieces, may differ from one drawn whole by a level or few.
            EXPECT_EQ(pixelsFarApart(shown, game.screenshot(), 16), 0);
            repaints.takePixels();
        };
        // A panel that begins to slide away once the mask is opening, as a menu's panels may: a tween that
        // begins after the mask's own.
        QPointer<Panel> sliding;
        services.view.trans([&, colour] {
            Clip& opened = services.open<CountingScreen>();
            stripes(opened, colour);
            Panel& panel = opened.add<Panel>({}, QRectF(0, 0, 400, 120));
            // Guarded by QPointer, which turns null if the panel is deleted, as the loop below
            // looks at it in every frame.
            sliding = &panel;
            sliding->setPos(100, 300);
        });
        double repainted = 0;
        double last = 0;
        int moved = 0;
        int slidFrames = 0;
        for (int frame = 0; services.view.isSwitching() && frame < 200; ++frame) {
            // Starts the slide once. The panel begins at y 300 and ends at -200, so the test for a
            // positive y stops it from being started again afterwards.
            if (sliding && !sliding->isTweening() && !services.stage.isPreparing() && sliding->y() > 0)
                sliding->tween(1).delay(0.05).y(-200);
            game.runFrames(1);
            runPendingEvents();
            last = repaints.takePixels();
            repainted += last;
            // Counts the frames that painted anything, so that idle ones do not loosen the limit
            // on the total.
            moved += last > 0;
            // Closing, shut, and opening again, and in every frame of the slide.
            const bool slides = sliding && sliding->isTweening();
            slidFrames += slides && services.view.isSwitching();
            // Takes samples at frames 4, 13, 22 and so on, since a comparison in all of them would
            // be slow, and adds those in which the panel slides.
            if (frame % 9 == 4 || slides) {
                SCOPED_TRACE(frame);
                showsAsAWholePaint();
            }
        }
        // Makes sure that the slide really overlapped the switch. Without this the comparisons
        // during it could be skipped unnoticed.
        EXPECT_GT(slidFrames, 5);
        // Fails here if the loop ran out of its 200 frames with the switch unfinished.
        ASSERT_FALSE(services.view.isSwitching());
        showsAsAWholePaint();
        // On average a painting frame may cover less than half the window. With 40 such frames,
        // the total has to stay below 20 windows.
        EXPECT_LT(repainted, 0.5 * moved * windowPixels)
            << "the whole window was repainted as the mask turned";
        // Holds the pixels of the loop's last frame, the one in which the switch ended and the
        // mask was removed.
        EXPECT_LT(last, 0.2 * windowPixels) << "the window was repainted as the open mask was taken away";
    }
}

TEST_F(Frame, ANoticeThatDoesNotDimRepaintsOnlyItselfAndStillKeepsThePointerFromWhatIsBeneath)
{
    Clip& beneath = screen.add<Clip>("beneath");
    // The box reaches from the stage's origin to 50, so the corner at 5, 5 lies within it and
    // would find this clip if nothing were above.
    beneath.setBox({0, 0, 50, 50});
    game.showWindow(Stage::designSize.toSize());
    game.settle();
    const PaintCounter repaints(game.window().surface());
    services.open<Loading>(false);
    game.runFrames(10);
    runPendingEvents();
    // Over the whole window, but for the spinner's turning, it paints nothing.
    const QSize window = game.window().surface().size();
    // Ten frames at a tenth of the window each, which together is less than a single full repaint.
    EXPECT_LT(repaints.pixels(), 10 * 0.1 * window.width() * window.height());
    EXPECT_NE(&services.stage.clipAt(corner), &beneath);
}

TEST_F(Frame, OneNoticeShowsAtATimeAndLetsTapsThrough)
{
    emit services.online.buddies.E_BUDDY_ONLINE("Ann");
    game.runSeconds(1);
    // Bob comes while Ann's notice is up and is dropped, not queued, since the text still reads
    // Ann later and the notice then goes away.
    emit services.online.buddies.E_BUDDY_ONLINE("Bob");
    // The tap lands on the notice, yet the screen beneath has to count it.
    game.tap("PanelNotify.title").runSeconds(2.5);
    EXPECT_EQ(game.text("PanelNotify.msg"), "Ann");
    EXPECT_EQ(screen.releases, 1);

    game.runSeconds(0.2);
    EXPECT_FALSE(game.has("PanelNotify"));
    emit services.online.buddies.E_BUDDY_ONLINE("Cy");
    // No frame is run in between, so with no notice in the way a new one has to show at once.
    EXPECT_EQ(game.text("PanelNotify.msg"), "Cy");
}

TEST_F(Frame, AnAnimationReplacesTheOneBeforeAndPlaysOnce)
{
    const auto playing = [&] { return services.view.effLayer().parts().size(); };
    playExternelAnimation(services, "data/unsnooker-en.dat");
    game.runSeconds(1);
    playExternelAnimation(services, "data/aiming-en.dat");
    // The first animation was still playing after a second, so a single part means that the second
    // one took its place.
    EXPECT_EQ(playing(), 1);
    game.runSeconds(1.5);
    EXPECT_EQ(playing(), 1);
    // The second animation is still there after 1.5 seconds and gone by 1.7, so it did not start
    // over.
    game.runSeconds(0.2);
    EXPECT_EQ(playing(), 0);

    // A file that does not exist must leave the layer empty and not add a clip that never ends.
    playExternelAnimation(services, "data/missing.dat");
    EXPECT_EQ(playing(), 0);
}

TEST_F(Frame, OneGoodReportTakesTheNetworkSignAway)
{
    emit services.online.backEnd.networkLost(true);
    // The loss is reported twice to show that reports are not counted against each other: one good
    // report is enough to clear the sign.
    emit services.online.backEnd.networkLost(true);
    EXPECT_TRUE(game.has("PanelNetIcon"));
    emit services.online.backEnd.networkLost(false);
    EXPECT_FALSE(game.has("PanelNetIcon"));
    emit services.online.backEnd.networkLost(true);
    EXPECT_TRUE(game.has("PanelNetIcon"));
}

TEST_F(Frame, ATextInputTakesChineseFromTheInputMethodUpToItsLength)
{
    int accepted = 0;
    services.open<FormDialog>(accepted);
    // Two and three characters make five, of which the field keeps four. The backspace then
    // removes the fourth and leaves three.
    game.settle().tap("input").type("台球").type("大师赛").key(Qt::Key_Backspace);
    EXPECT_EQ(game.find<TextInput>()->text(), "台球大");
}

TEST_F(Frame, AListFollowsDragAndWheelAndSpringsBackFromItsEnds)
{
    ScrollList& list = screen.add<ScrollList>({}, services.view, QRectF(100, 100, 200, 200));
    // The list is 200 high, so a length of 500 lets it scroll by at most 300 at rest.
    list.setLength(500);
    game.press(QPointF(150, 250));
    list.beginDrag();
    game.moveTo({150, -150}).runFrames();
    // The pointer went from y 250 to -150, a way of 400. While held, the list follows it past its
    // end, and on release it springs back to 300.
    EXPECT_EQ(list.offset(), 400);
    game.release().settle();
    EXPECT_EQ(list.offset(), 300);
    // Turning the wheel far enough to pass the beginning must stop at 0.
    game.wheel({150, 150}, 20);
    EXPECT_EQ(list.offset(), 0);
}

TEST(FullScreenEdition, FitsItsScreensToTheShapeOfTheDisplay)
{
    Game game(bareFrame({.device = {.manufacturer = "Android"}, .screen = {1704, 1280}}));
    const CountingScreen& screen = game.services().open<CountingScreen>();
    // The design's shape fills the width of 1704 at a height of 960. The remaining 320 are split
    // evenly, which puts 160 above the screen.
    EXPECT_EQ(screen.mapRectToScene(QRectF({}, Stage::designSize)), QRectF(0, 160, 1704, 960));
}

TEST(Background, IsLeftUnpaintedWhereACoverHidesIt)
{
    TestPlatform platform;
    Stage stage(platform.clock, Stage::designSize, Language::English);
    QImage picture(16, 9, QImage::Format_RGB32);
    // White cannot be mistaken for the blue mark, so a pixel's colour tells whether the background
    // was painted there.
    picture.fill(Qt::white);
    QByteArray encoded;
    QBuffer file(&encoded);
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    const QRectF screen({}, stage.size());
    stage.root().add<Background>({}, screen.size(), encoded);
    // Whatever is not painted again keeps the blue of the first paint.
    bool marked = true;
    // Added after the background and therefore above it. Once marked is false it paints nothing,
    // but updating it still has its area repainted, and the background then either covers the old
    // blue or leaves it.
    Canvas& mark = stage.root().add<Canvas>({}, screen, [&marked, screen](QPainter& painter) {
        if (marked)
            painter.fillRect(screen, Qt::blue);
    });
    // One that only says that it hides what lies beneath it, so that the window shows what was painted.
    Clip& cover = stage.root().add<Clip>({});
    stage.addCover(cover, QRectF(100, 100, 400, 300));
    // At the stage's own size, and at half of it, where the window's pixels are not the stage's units.
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        marked = true;
        StageWindow window(stage, platform.lifecycle);
        window.resize((stage.size() * scale).toSize());
        window.show();
        // Runs at least two frames and then goes on until the pictures are ready, but not beyond
        // 60.
        for (int frame = 0; frame < 60 && (frame < 2 || stage.isPreparing()); ++frame)
            platform.runFrames(1);
        // Has to wait until the blue has reached the window, because the checks below look for
        // what is left of it.
        marked = false;

        const struct {
            const char* what;
            std::vector<QRectF> repainted;
            bool coverShown;
            /// Points of what was repainted, and whether the background was painted there.
            std::vector<std::pair<QPointF, bool>> painted;
        } repaints[] = {
            {"within the cover", {{200, 200, 50, 50}}, true, {{{225, 225}, false}}},
            {"across its edge", {{80, 200, 50, 50}}, true, {{{115, 225}, false}, {{90, 225}, true}}},
            {"within it and beyond it at once",
             {{200, 200, 50, 50}, {600, 200, 50, 50}},
             true,
             {{{225, 225}, false}, {{625, 225}, true}}},
            {"while it is hidden", {{200, 300, 50, 50}}, false, {{{225, 325}, true}}},
        };
        // The cover spans x 100 to 500 and y 100 to 400. Across its edge, the point at x 115 is
        // hidden and keeps the blue, while the one at x 90 is painted. The case with two separate
        // areas fails if they are treated as one rectangle around both, which the cover could not
        // hide.
        for (const auto& [what, repainted, coverShown, painted] : repaints) {
            SCOPED_TRACE(what);
            cover.setVisible(coverShown);
            for (const QRectF& rect : repainted)
                mark.update(rect);
            runPendingEvents();
            const QImage shown = QApplication::primaryScreen()->grabWindow(window.winId()).toImage();
            for (const auto& [point, backgroundPainted] : painted) {
                SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
                // The points are in stage units and must be turned into window pixels, which
                // differ at half size.
                EXPECT_EQ(shown.pixelColor(window.toSurface(point).toPoint()) != QColor(Qt::blue),
                          backgroundPainted);
            }
            cover.setVisible(true);
        }
    }
}

} // namespace
} // namespace brix::test
