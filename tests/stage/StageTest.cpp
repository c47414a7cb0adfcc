#include "stage/Stage.h"

#include "stage/Band.h"
#include "stage/Picture.h"
#include "stage/StageWindow.h"
#include "support/Offscreen.h"
#include "support/PaintCounter.h"
#include "support/Pixels.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// A canvas that fills its area with one colour and counts how often it is drawn.
Canvas& addCountedFill(Clip& holder, const QRectF& area, QColor colour, int& strokes)
{
    return holder.add<Canvas>({}, area, [area, colour, &strokes](QPainter& painter) {
        ++strokes;
        painter.fillRect(area, colour);
    });
}

/// A change to what the stage shows, and the colour that shows where it is, in its holder's units.
struct ShownChange {
    const char* how;
    std::function<void()> change;
    QPointF where;
    QColor seen;
};

struct StageTest : testing::Test {
    TestPlatform platform;
    Stage stage{platform.clock, Stage::designSize, Language::English};
    Clip& root = stage.root();

    /// Runs the frames, each with what it gave the threads aside done before the next, as a slow frame rate
    /// would.
    void runFramesWithAside(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            platform.runFrames(1);
            stage.waitForAside();
        }
    }
};

TEST_F(StageTest, APressGoesToTheTopmostListeningClipAndThenUp)
{
    QStringList heard;
    const auto addListener = [&](Clip& parent, const QString& name) -> Clip& {
        Clip& clip = parent.add<Clip>(name);
        clip.setBox({0, 0, 100, 100});
        QObject::connect(&clip, &Clip::pressed, [&heard, name](PointerEvent& event) {
            heard << name;
            event.stopped = name == "keeper";
        });
        return clip;
    };
    addListener(root, "beneath");
    Clip& keeper = addListener(addListener(root, "outer"), "keeper");
    Clip& inner = addListener(keeper, "inner");
    addListener(root, "deaf").setDeaf();
    addListener(root, "hidden").setVisible(false);
    stage.press({50, 50});
    EXPECT_EQ(heard, QStringList({"inner", "keeper"}));

    inner.setX(80);
    EXPECT_TRUE(inner.hit({150, 50}));
    keeper.maskParts();
    EXPECT_FALSE(inner.hit({150, 50}));
}

TEST_F(StageTest, ANewerTweenTakesOverAndARemovedClipFallsSilent)
{
    Clip& clip = root.add<Clip>({});
    std::string ended;
    clip.tween(1).x(100).ease(Ease::Linear).then([&] { ended += "first "; });
    clip.tween(0.5).delay(0.5).x(0).then([&] { ended += "second "; });
    platform.runFrames(15);
    EXPECT_DOUBLE_EQ(clip.x(), 25);
    platform.runFrames(45);
    EXPECT_EQ(clip.x(), 0);
    EXPECT_EQ(ended, "second ");

    Clip& part = clip.add<Clip>({});
    clip.after(0, [&] { clip.remove(); });
    part.after(0, [&] { ended += "timer "; });
    part.tween(0).then([&] { ended += "tween "; });
    part.onFrame([&] { ended += "frame "; });
    platform.runFrames(2);
    EXPECT_EQ(ended, "second ");
}

TEST_F(StageTest, APictureIsDrawnOncePerResolutionEvenWhileItZoomsOrIsTurnedInAFold)
{
    std::vector<double> resolutions;
    Clip& holder = root.add<Clip>({}).at(300, 300);
    holder.add<Picture>({}, centredBox(50, 50), [&](QPainter& painter) {
        resolutions.push_back(std::round(painter.transform().m11() * 100) / 100);
        painter.fillRect(centredBox(50, 50), Qt::red);
    });
    holder.setScale(0.7);
    holder.tween(0.3).scale(1).ease(Ease::BackOut);

    StageWindow window(stage, platform.lifecycle);
    window.show();
    platform.runSeconds(0.5);
    window.resize(2272, 1400);
    platform.runFrames(2);
    EXPECT_EQ(resolutions, (std::vector<double>{1, 2}));
    EXPECT_EQ(window.grab().toImage().pixelColor(600, 660), QColor(Qt::red));

    // One at half the resolution, scaled up.
    Picture& soft = root.add<Picture>({}, centredBox(50, 50), [&](QPainter& painter) {
        resolutions.push_back(std::round(painter.transform().m11() * 100) / 100);
        painter.fillRect(centredBox(50, 50), Qt::green);
    });
    soft.setPos(500, 300);
    soft.setResolution(0.5);
    resolutions.clear();
    platform.runFrames(2);
    EXPECT_EQ(resolutions, std::vector<double>{1});
    EXPECT_EQ(window.grab().toImage().pixelColor(1040, 660), QColor(Qt::green));

    // Turned within what unfolds, as a winner's crown on a card is, it is never shown larger than unfolded.
    Clip& fold = root.add<Clip>({}).at(700, 300);
    Picture& turned = fold.add<Picture>({}, centredBox(50, 50), [&](QPainter& painter) {
        resolutions.push_back(std::round(painter.transform().m11() * 100) / 100);
        painter.fillRect(centredBox(50, 50), Qt::blue);
    });
    turned.setRotation(-30);
    resolutions.clear();
    for (const double unfolded : {0.1, 0.4, 0.7, 1.0}) {
        fold.setTransform(QTransform::fromScale(1, unfolded));
        runFramesWithAside(1);
    }
    EXPECT_EQ(resolutions, std::vector<double>{2});
    EXPECT_EQ(window.grab().toImage().pixelColor(1400, 660), QColor(Qt::blue));
}

TEST_F(StageTest, TheBareColourIsLeftOutOnlyBeneathACoverThatIsShownWhole)
{
    Picture& cover = root.add<Picture>({}, QRectF({}, stage.size()), [&](QPainter& painter) {
        painter.fillRect(QRectF({}, stage.size()), Qt::red);
    });
    cover.setOpaque();
    stage.addCover(cover);
    StageWindow window(stage, platform.lifecycle);
    window.show();
    // The first paint may keep it back for a frame or two while its raster is made.
    for (int frame = 0; frame < 60 && (frame == 0 || stage.isPreparing()); ++frame)
        platform.runFrames(1);
    EXPECT_TRUE(stage.isCovered());
    EXPECT_EQ(window.grab().toImage().pixelColor(5, 5), QColor(Qt::red));

    // Where the bare colour shows once the cover is not whole, and what is seen there.
    const QColor halfRed(0x83, 0x06, 0x09);
    const struct {
        const char* how;
        std::function<void(bool)> uncover;
        QPoint probe;
        QColor seen;
    } uncovering[] = {
        {"hidden", [&](bool undo) { cover.setVisible(undo); }, {5, 5}, Stage::bareColor},
        {"faded", [&](bool undo) { cover.setOpacity(undo ? 1 : 0.5); }, {5, 5}, halfRed},
        {"moved aside", [&](bool undo) { cover.setX(undo ? 0 : 40); }, {5, 5}, Stage::bareColor},
        {"shrunk", [&](bool undo) { cover.setScale(undo ? 1 : 0.9); }, {1130, 635}, Stage::bareColor},
    };
    for (const auto& [how, uncover, probe, seen] : uncovering) {
        SCOPED_TRACE(how);
        uncover(false);
        platform.runFrames(1);
        EXPECT_FALSE(stage.isCovered());
        EXPECT_EQ(window.grab().toImage().pixelColor(probe), seen);
        uncover(true);
    }
    cover.remove();
    EXPECT_FALSE(stage.isCovered());
}

TEST_F(StageTest, ALargeCoarsePictureIsDrawnUnsmoothedOnlyWhileItsScaleTweensOrItFoldsOrTurns)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    window.resize(stage.size().toSize());
    runPendingEvents();
    // Stripes a pixel wide, which smoothed show greys, over a red foot.
    const auto stripes = [](double side) {
        return [side](QPainter& painter) {
            for (int x = 0; x < side; ++x)
                painter.fillRect(QRectF(x - side / 2, -side / 2, 1, side), x % 2 ? Qt::black : Qt::white);
            painter.fillRect(QRectF(-side / 2, side / 2 - 4, side, 4), Qt::red);
        };
    };
    const auto greysAt = [&](QPointF centre) {
        const QImage shown = window.grab(QRectF(centre - QPointF(20, 20), QSizeF(40, 40)).toRect()).toImage();
        int greys = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                greys += qGray(shown.pixel(x, y)) % 255 != 0;
        }
        return greys;
    };
    const auto grow = [&](Clip& holder) {
        holder.tween(1).scale(0.8).ease(Ease::Linear);
        platform.runFrames(10);
    };
    const auto shrinkFar = [&](Clip& holder) {
        holder.tween(0.2).scale(0.3).ease(Ease::Linear);
        platform.runFrames(10);
    };
    const auto turn = [&](Clip& holder) {
        holder.setRotation(30);
        platform.runFrames(1);
    };
    const auto fold = [&](Clip& holder) {
        holder.setTransform(QTransform::fromScale(0.95, 0.85));
        platform.runFrames(1);
    };
    const auto resize = [&](Clip&) {
        window.resize(window.size() * 0.9);
        runPendingEvents();
    };
    const struct {
        const char* what;
        double side;
        bool coarse;
        std::function<void(Clip&)> move;
        bool smoothed;
    } cases[] = {
        {"large, growing", 600, true, grow, false},
        {"large, folded", 600, true, fold, false},
        {"large, shrinking to under half", 600, true, shrinkFar, false},
        {"large, turned", 600, true, turn, false},
        {"large but not coarse, turned", 600, false, turn, true},
        {"small, growing", 100, true, grow, true},
        {"large but not coarse, growing", 600, false, grow, true},
        {"large, stretched after a resize", 600, true, resize, true},
    };
    for (const auto& [what, side, coarse, move, smoothed] : cases) {
        SCOPED_TRACE(what);
        Clip& holder = root.add<Clip>({}).at(568, 320);
        Picture& picture =
            holder.add<Picture>({}, QRectF(-side / 2, -side / 2, side, side), stripes(side)).part;
        if (coarse)
            picture.setCoarseWhileScaling();
        for (int frame = 0; frame < 60 && (frame < 2 || !picture.hasCurrentRaster() || stage.isPreparing());
             ++frame)
            platform.runFrames(1);
        move(holder);
        EXPECT_EQ(greysAt(QPointF(window.width(), window.height()) / 2) > 0, smoothed);
        // Where it is drawn, unless it is turned: its left edge on the middle row, its top and its red foot
        // on the middle column.
        const QTransform placed =
            holder.sceneTransform() * QTransform::fromScale(stage.pixelsPerUnit(), stage.pixelsPerUnit());
        const QImage shown = window.grab().toImage();
        if (placed.isRotating()) {
            // Right of the middle, beyond where it would reach upright but within its turned square.
            const QPointF beyond =
                placed.map(QPointF()) +
                QPointF((side / 2 / std::cos(qDegreesToRadians(30.0)) - 20) * stage.pixelsPerUnit(), 0);
            EXPECT_NE(shown.pixelColor(beyond.toPoint()), Stage::bareColor) << "it is drawn upright";
            // And near the corner where it would reach upright, but turned does not.
            const QPointF corner =
                placed.map(QPointF()) + QPointF(side / 2 - 20, 20 - side / 2) * stage.pixelsPerUnit();
            EXPECT_EQ(shown.pixelColor(corner.toPoint()), Stage::bareColor) << "it is drawn upright";
            holder.remove();
            platform.runFrames(2);
            continue;
        }
        int left = 0;
        while (left < shown.width() && shown.pixelColor(left, shown.height() / 2) == Stage::bareColor)
            ++left;
        int top = 0;
        while (top < shown.height() && shown.pixelColor(shown.width() / 2, top) == Stage::bareColor)
            ++top;
        EXPECT_NEAR(left, shown.width() / 2.0 - side / 2 * placed.m11(), 1.5);
        // Near its own size, each stripe along the middle row is where it belongs, and not a column along.
        if (!smoothed && placed.m11() > 0.9) {
            const double origin = shown.width() / 2.0 - side / 2 * placed.m11();
            const int across = static_cast<int>(side * placed.m11()) - 2;
            int misplaced = 0;
            for (int x = left; x < left + across; ++x) {
                const bool white = static_cast<int>((x + 0.5 - origin) / placed.m11()) % 2 == 0;
                misplaced += (qGray(shown.pixel(x, shown.height() / 2)) > 127) != white;
            }
            EXPECT_LT(misplaced, across / 20);
        }
        EXPECT_NEAR(top, shown.height() / 2.0 - side / 2 * placed.m22(), 1.5);
        int bottom = shown.height() - 1;
        while (bottom > 0 && shown.pixelColor(shown.width() / 2, bottom) == Stage::bareColor)
            --bottom;
        EXPECT_NEAR(bottom, shown.height() / 2.0 + side / 2 * placed.m22(), 1.5);
        EXPECT_GT(shown.pixelColor(shown.width() / 2, bottom).red(), 200) << "its foot is lost";
        holder.remove();
        window.resize(stage.size().toSize());
        runPendingEvents();
        platform.runFrames(2);
    }
}

/// What the scene shows, at a scale that puts the pieces' edges between pixels.
QImage render(Stage& stage)
{
    constexpr double scale = 1.37;
    QImage image((stage.size() * scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    stage.scene().render(&painter, image.rect(), stage.scene().sceneRect());
    return image;
}

int pixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    }
    return apart;
}

TEST_F(StageTest, ABandShowsWhatOneDrawingWouldInPiecesThatHugTheLine)
{
    constexpr double reach = 9;
    const auto stroke = [](QPainter& painter, const QLineF& line) {
        painter.setPen(QPen(QColor(255, 220, 80, 150), 2 * reach - 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line);
    };
    struct Case {
        QLineF line;
        /// The most of the line's bounding box that the pieces may cover.
        double share;
    };
    for (const Case& laid :
         {Case{{100, 100, 900, 500}, 0.3}, Case{{700, 40, 640, 600}, 0.5}, Case{{1000, 500, 120, 80}, 0.3},
          Case{{200, 100, 700, 600}, 0.3}, Case{{300, 300, 305, 302}, 1.0}}) {
        SCOPED_TRACE(laid.line.p2().x());
        Canvas& whole = root.add<Canvas>(
            {}, QRectF(laid.line.p1(), laid.line.p2()).normalized().adjusted(-reach, -reach, reach, reach),
            [&](QPainter& painter) { stroke(painter, laid.line); });
        const QImage expected = render(stage);
        const QRectF around = whole.box();
        whole.remove();
        Band& band =
            root.add<Band>({}, [&](QPainter& painter, const QLineF&) { stroke(painter, laid.line); });
        band.lay(laid.line, reach);
        EXPECT_EQ(pixelsApart(render(stage), expected), 0);

        double covered = 0;
        for (const Clip* piece : band.parts())
            covered += piece->box().width() * piece->box().height();
        EXPECT_LE(covered, laid.share * around.width() * around.height() + 4 * reach * reach * 4);
        band.remove();
        runPendingEvents();
    }
}

TEST_F(StageTest, ABandInTheWindowIsDrawnOnceAPaintAndShowsWhatOneDrawingWould)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    window.resize(1420, 800);
    platform.runFrames(2);
    const auto shown = [&] { return QApplication::primaryScreen()->grabWindow(window.winId()).toImage(); };
    constexpr double reach = 9;
    int drawings = 0;
    const auto stroke = [&drawings](QPainter& painter, const QLineF& line) {
        ++drawings;
        painter.setPen(QPen(QColor(255, 220, 80, 150), 2 * reach - 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line);
    };
    for (const QLineF& line :
         {QLineF(100, 100, 900, 500), QLineF(700, 40, 640, 600), QLineF(1000, 500, 120, 80)}) {
        SCOPED_TRACE(line.p2().x());
        Canvas& whole = root.add<Canvas>(
            {}, QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach),
            [&](QPainter& painter) { stroke(painter, line); });
        platform.runFrames(1);
        const QImage expected = shown();
        whole.remove();
        QLineF laid = line.translated(0, 3);
        Band& band = root.add<Band>({}, [&](QPainter& painter, const QLineF&) { stroke(painter, laid); });
        band.lay(laid, reach);
        platform.runFrames(1);
        ASSERT_GT(band.parts().size(), 2U);

        // Moved back, the band repaints its old place and its new in one paint, with one drawing.
        drawings = 0;
        laid = line;
        band.lay(laid, reach);
        platform.runFrames(1);
        EXPECT_EQ(drawings, 1);
        EXPECT_EQ(pixelsApart(shown(), expected), 0);
        band.remove();
        platform.runFrames(1);
    }
}

/// A picture of one colour that takes about `ms` to draw.
DrawFunction slowFill(QRectF area, QColor color, int ms, int& drawn)
{
    return [area, color, ms, &drawn](QPainter& painter) {
        QElapsedTimer spent;
        spent.start();
        while (spent.nsecsElapsed() < ms * 1'000'000LL) {
        }
        ++drawn;
        painter.fillRect(area, color);
    };
}

TEST_F(StageTest, APreparedClipComesInWholeAfterAFewPicturesAFrame)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    constexpr int pictures = 40;
    int drawn = 0;
    bool ready = false;
    Clip& popup = root.add<Clip>({});
    stage.prepare({&popup}, popup, [&] { ready = true; });
    for (int index = 0; index < pictures; ++index) {
        // A millisecond or more each, against a few milliseconds a frame.
        popup.add<Picture>({}, QRectF(index * 20, 100, 20, 20), [&drawn, index](QPainter& painter) {
            QElapsedTimer spent;
            spent.start();
            while (spent.nsecsElapsed() < 1'000'000) {
            }
            ++drawn;
            painter.fillRect(QRectF(index * 20, 100, 20, 20), Qt::green);
        });
    }
    EXPECT_FALSE(popup.isVisible());
    platform.runFrames(1);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, pictures);
    EXPECT_FALSE(ready || popup.isVisible());

    for (int frame = 0; frame < 2 * pictures && !ready; ++frame)
        platform.runFrames(1);
    EXPECT_TRUE(ready && popup.isVisible());
    platform.runFrames(2);
    EXPECT_EQ(drawn, pictures) << "painting drew them again";
    EXPECT_EQ(window.grab().toImage().pixelColor(410, 110), QColor(Qt::green));

    // A popup whose last picture took the frame some milliseconds is shown at the next frame, which has
    // all its time for the popup's first paint, however long that one works.
    const struct {
        int pictureMs;
        int timersMs;
    } frames[] = {{3, 0}, {0, 3}};
    for (const auto& [pictureMs, timersMs] : frames) {
        SCOPED_TRACE(testing::Message() << pictureMs << " ms, timers " << timersMs << " ms");
        int made = 0;
        Clip& late = root.add<Clip>({});
        const Timer busy = late.every(Clock::frameMs, [timersMs] { QThread::msleep(timersMs); });
        stage.prepare({&late}, late, [] {});
        late.add<Picture>({}, QRectF(0, 200, 20, 20), slowFill({0, 200, 20, 20}, Qt::green, pictureMs, made));
        platform.runFrames(1);
        EXPECT_EQ(made, 1);
        EXPECT_FALSE(late.isVisible());
        platform.runFrames(1);
        EXPECT_TRUE(late.isVisible());
        late.remove();
    }

    // Nothing waits without a window, and nothing is told once its context is gone.
    window.hide();
    bool toldAtOnce = false;
    stage.prepare({&popup}, popup, [&] { toldAtOnce = true; });
    EXPECT_TRUE(toldAtOnce && popup.isVisible());
    window.show();
    auto context = std::make_unique<QObject>();
    bool toldLate = false;
    stage.prepare({&popup}, *context, [&] { toldLate = true; });
    context.reset();
    platform.runFrames(2);
    EXPECT_FALSE(toldLate);
    EXPECT_TRUE(popup.isVisible());

    // What only its holder hides, such as folded content, is rasterised ahead all the same.
    Clip& folded = root.add<Clip>({});
    folded.setVisible(false);
    Clip& cards = folded.add<Clip>({});
    int cardsDrawn = 0;
    cards.add<Picture>({}, QRectF(0, 300, 20, 20), [&](QPainter& painter) {
        ++cardsDrawn;
        painter.fillRect(QRectF(0, 300, 20, 20), Qt::blue);
    });
    bool cardsReady = false;
    stage.prepare({&cards}, cards, [&] { cardsReady = true; });
    platform.runFrames(2);
    EXPECT_TRUE(cardsReady && cards.isVisibleTo(&folded));
    EXPECT_EQ(cardsDrawn, 1);
    folded.setVisible(true);
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 310), QColor(Qt::blue));
    EXPECT_EQ(cardsDrawn, 1) << "painting drew them again";
}

TEST_F(StageTest, AFrameThatBuildsInItsTimersOrATapMakesLessAheadForThePaintOfWhatItBuilt)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    // Building for 4 ms leaves the frame 6 for the paint of what was built, and what is made ahead.
    for (const bool inATap : {false, true}) {
        SCOPED_TRACE(inATap ? "built in a tap" : "built in a timer");
        int made = 0;
        Clip& popup = root.add<Clip>({});
        stage.prepare({&popup}, popup, [] {});
        for (int index = 0; index < 20; ++index)
            popup.add<Picture>({}, QRectF(index * 20, 100, 20, 20),
                               slowFill({index * 20.0, 100, 20, 20}, Qt::green, 1, made));
        Clip& button = root.add<Clip>({});
        button.setBox({0, 0, 50, 50});
        QObject::connect(&button, &Clip::released, [] { QThread::msleep(4); });
        std::optional<Timer> building;
        if (inATap) {
            stage.press({10, 10});
            stage.release({10, 10});
        } else {
            building = popup.every(Clock::frameMs, [] { QThread::msleep(4); });
        }
        platform.runFrames(1);
        EXPECT_GE(made, 1) << "something is made ahead however long the frame works";
        EXPECT_LE(made, 2);
        building.reset();
        button.remove();
        popup.remove();
        platform.runFrames(1);
    }
}

TEST_F(StageTest, APreparedClipHasTheFrameThatShowsItToItself)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    std::vector<Clip*> popups;
    for (const QColor color : {Qt::red, Qt::blue}) {
        Clip& popup = root.add<Clip>({});
        popup.add<Picture>({}, QRectF(0, 0, 20, 20),
                           [color](QPainter& painter) { painter.fillRect(QRectF(0, 0, 20, 20), color); });
        stage.prepare({&popup}, popup, [] {});
        popups.push_back(&popup);
    }
    platform.runFrames(1);
    EXPECT_TRUE(popups[0]->isVisible());
    EXPECT_FALSE(popups[1]->isVisible()) << "its pictures were made in the frame that showed the first";
    platform.runFrames(1);
    EXPECT_TRUE(popups[1]->isVisible());
}

TEST_F(StageTest, APicturePaintedElsewhereIsMadeAheadWithWhatHoldsIt)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    Clip& screen = root.add<Clip>({});
    Picture& stick = screen.add<Picture>({}, QRectF(0, 0, 40, 10), [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 40, 10), Qt::green);
    });
    stick.setPaintedElsewhere();
    // Turned, as a band turns a cue's picture.
    screen.add<Canvas>({}, QRectF(60, 60, 80, 80), [&stick](QPainter& painter) {
        painter.translate(100, 100);
        painter.rotate(90);
        stick.paintOn(painter);
    });
    bool madeAhead = false;
    bool ready = false;
    qint64 raster = 0;
    stage.prepare({&screen}, screen, [&] {
        ready = true;
        madeAhead = stick.hasCurrentRaster();
        raster = stick.rasterKey();
    });
    for (int frame = 0; frame < 10 && !ready; ++frame)
        platform.runFrames(1);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(madeAhead) << "it would be drawn in the first paint of the screen";
    EXPECT_FALSE(stick.isVisible());
    EXPECT_EQ(window.grab().toImage().pixelColor(95, 120), QColor(Qt::green));
    EXPECT_EQ(stick.rasterKey(), raster) << "the paint made it again";
}

TEST_F(StageTest, APicturePaintedElsewhereThatIsDrawnAnewIsMadeBetweenFramesWhileItsHolderIsShown)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    // As a table that opens with no switch to prepare it: the cue's band is not shown yet.
    Clip& table = root.add<Clip>({});
    int drawn = 0;
    Picture& stick = table.add<Picture>({}, QRectF(0, 0, 40, 10), [&drawn](QPainter& painter) {
        ++drawn;
        painter.fillRect(QRectF(0, 0, 40, 10), Qt::green);
    });
    stick.setPaintedElsewhere();
    Canvas& band = table.add<Canvas>({}, QRectF(60, 60, 80, 80), [&stick](QPainter& painter) {
        painter.translate(100, 100);
        painter.rotate(90);
        stick.paintOn(painter);
    });
    band.setVisible(false);
    platform.runFrames(1);
    EXPECT_TRUE(stick.hasCurrentRaster()) << "the first paint of the band would make it";
    EXPECT_EQ(drawn, 1);

    // Not while what holds it is hidden: nothing would paint it.
    table.setVisible(false);
    stick.setDrawing([&drawn](QPainter& painter) {
        ++drawn;
        painter.fillRect(QRectF(0, 0, 40, 10), Qt::blue);
    });
    platform.runFrames(2);
    EXPECT_EQ(drawn, 1);
    table.setVisible(true);
    platform.runFrames(1);
    EXPECT_EQ(drawn, 2);
    band.setVisible(true);
    EXPECT_EQ(window.grab().toImage().pixelColor(95, 120), QColor(Qt::blue));
    EXPECT_EQ(drawn, 2) << "the paint made it again";
}

TEST_F(StageTest, APictureCopiesWhatItSaysIsOpaqueAndBlendsTheRest)
{
    // Beneath it, a colour that changes, so that what is not painted again shows.
    QColor beneath = Qt::white;
    Canvas& backdrop = root.add<Canvas>({}, QRectF({}, stage.size()), [&beneath, this](QPainter& painter) {
        painter.fillRect(QRectF({}, stage.size()), beneath);
    });
    // Half blue all over, though it says that its left half is opaque, so that what is copied shows: copied,
    // a pixel is half as bright as the blue, and blended it is half blue over yellow.
    Picture& picture = root.add<Picture>({}, QRectF(0, 0, 200, 100), [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 200, 100), QColor(0, 0, 255, 128));
    });
    picture.setOpaqueWithin(QRectF(0, 0, 100, 100));
    // Off whole pixels, so that its raster is snapped to them.
    picture.setPos(0.6, 0);
    const QColor copied(0, 0, 128);
    const QColor blended(127, 127, 128);
    // At the stage's own size, and at half of it, where the window's pixels are not the stage's units.
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        beneath = Qt::white;
        StageWindow window(stage, platform.lifecycle);
        window.resize((stage.size() * scale).toSize());
        window.show();
        for (int frame = 0; frame < 60 && (frame < 2 || stage.isPreparing()); ++frame)
            platform.runFrames(1);
        beneath = Qt::yellow;
        backdrop.update();
        runPendingEvents();
        const QImage shown = QApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        // The last pixel of the opaque half, where the snapped raster puts it, and the first beyond it.
        const QPoint last =
            window.toSurface({0, 50}).toPoint() +
            QPoint(static_cast<int>(std::lround(0.6 * scale) + std::lround(100 * scale)) - 1, 0);
        for (const auto& [pixel, expected] :
             {std::pair(last - QPoint(20, 0), copied), std::pair(last, copied),
              std::pair(last + QPoint(1, 0), blended), std::pair(last + QPoint(20, 0), blended)}) {
            SCOPED_TRACE(testing::Message() << pixel.x());
            const QColor seen = shown.pixelColor(pixel);
            EXPECT_NEAR(seen.red(), expected.red(), 2);
            EXPECT_NEAR(seen.green(), expected.green(), 2);
            EXPECT_NEAR(seen.blue(), expected.blue(), 2);
        }
    }
}

/// Takes as long as the share of `area` that the painter's device reaches would, at `wholeNs` for all of it.
void spendOnWhatIsReached(const QPainter& painter, const QRectF& area, qint64 wholeNs)
{
    const QRectF reached = painter.worldTransform().inverted().mapRect(
                               QRectF(0, 0, painter.device()->width(), painter.device()->height())) &
                           area;
    QElapsedTimer spent;
    spent.start();
    while (spent.nsecsElapsed() <
           wholeNs * reached.width() * reached.height() / (area.width() * area.height())) {
    }
}

TEST_F(StageTest, WhatComesUnpreparedWaitsHiddenUntilItsPicturesAreMade)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    int backdropDrawn = 0;
    root.add<Picture>({}, QRectF({}, stage.size()),
                      slowFill(QRectF({}, stage.size()), Qt::blue, 0, backdropDrawn));
    for (int frame = 0; frame < 60 && (frame == 0 || stage.isPreparing()); ++frame)
        platform.runFrames(1);
    ASSERT_EQ(window.grab().toImage().pixelColor(410, 110), QColor(Qt::blue));
    // The first frame's share is less what that picture of the window took to paint; the second's is whole.
    platform.runFrames(2);

    // Many pictures, a millisecond or more each, against a few milliseconds a frame.
    constexpr int pictures = 30;
    int drawn = 0;
    Clip& popup = root.add<Clip>({});
    Clip& row = popup.add<Clip>({});
    for (int index = 0; index < pictures; ++index) {
        const QRectF area(index * 20, 100, 20, 20);
        row.add<Picture>({}, area, slowFill(area, Qt::green, 1, drawn));
    }
    EXPECT_EQ(window.grab().toImage().pixelColor(410, 110), QColor(Qt::blue)) << "shown unready";
    EXPECT_EQ(popup.effectiveOpacity(), 0) << "what waits is all that is new";
    EXPECT_EQ(row.opacity(), 1) << "kept back below the top of what is new";
    EXPECT_TRUE(popup.isVisible()) << "its code would see it hidden";
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, pictures);
    for (int frame = 0; frame < 2 * pictures && stage.isPreparing(); ++frame)
        platform.runFrames(1);
    EXPECT_EQ(popup.opacity(), 1);
    EXPECT_EQ(window.grab().toImage().pixelColor(410, 110), QColor(Qt::green));
    EXPECT_EQ(drawn, pictures) << "painting drew them again";
    platform.runFrames(2); // As above, for a whole share.

    // Parts added to what is shown wait alone, once the frame's share is spent on the first.
    int partsDrawn = 0;
    Picture& first =
        row.add<Picture>({}, QRectF(0, 200, 20, 20), slowFill({0, 200, 20, 20}, Qt::red, 6, partsDrawn));
    Picture& second =
        row.add<Picture>({}, QRectF(40, 200, 20, 20), slowFill({40, 200, 20, 20}, Qt::red, 6, partsDrawn));
    window.grab();
    EXPECT_EQ(first.effectiveOpacity(), 1);
    EXPECT_EQ(second.opacity(), 0);
    for (int frame = 0; frame < 10 && stage.isPreparing(); ++frame)
        platform.runFrames(1);
    EXPECT_EQ(second.opacity(), 1);
    EXPECT_EQ(window.grab().toImage().pixelColor(50, 210), QColor(Qt::red));
    EXPECT_EQ(partsDrawn, 2);

    // What its own code hides or fades meanwhile stays as the code left it.
    int laterDrawn = 0;
    const struct {
        const char* how;
        std::function<void(Clip&)> change;
        bool visible;
        double opacity;
    } changes[] = {
        {"hidden", [](Clip& clip) { clip.setVisible(false); }, false, 0},
        {"faded", [](Clip& clip) { clip.setOpacity(0.5); }, true, 0.5},
    };
    for (const auto& [how, change, visible, opacity] : changes) {
        SCOPED_TRACE(how);
        Clip& tab = root.add<Clip>({});
        for (int index = 0; index < pictures; ++index) {
            const QRectF area(index * 20, 300, 20, 20);
            tab.add<Picture>({}, area, slowFill(area, Qt::yellow, 1, laterDrawn));
        }
        window.grab();
        ASSERT_EQ(tab.opacity(), 0);
        change(tab);
        stage.paintWhole([] {}); // What is kept back is shown at once.
        EXPECT_FALSE(stage.isPreparing());
        EXPECT_EQ(tab.isVisible(), visible);
        EXPECT_EQ(tab.opacity() * tab.isVisible(), opacity);
        tab.remove();
    }
}

TEST_F(StageTest, APictureThatGrowsIsStretchedUntilItsNewRasterIsMadeBetweenFrames)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    std::vector<double> resolutions;
    Picture& picture = root.add<Picture>({}, centredBox(50, 50), [&](QPainter& painter) {
        resolutions.push_back(std::round(painter.transform().m11() * 100) / 100);
        painter.fillRect(centredBox(50, 50), Qt::red);
    });
    picture.setPos(300, 300);
    for (int frame = 0; frame < 60 && (frame == 0 || stage.isPreparing()); ++frame)
        platform.runFrames(1);
    ASSERT_EQ(resolutions, std::vector<double>{1});

    picture.setScale(2);
    EXPECT_EQ(window.grab().toImage().pixelColor(340, 300), QColor(Qt::red)) << "not stretched";
    EXPECT_EQ(resolutions, std::vector<double>{1}) << "rasterised while painting";
    EXPECT_TRUE(stage.isPreparing());
    platform.runFrames(1);
    EXPECT_EQ(resolutions, (std::vector<double>{1, 2}));
    EXPECT_FALSE(stage.isPreparing());
    EXPECT_EQ(window.grab().toImage().pixelColor(340, 300), QColor(Qt::red));

    // One that is hidden and painted by another clip, as the cue is, which the stage cannot see shown, is
    // made anew at once.
    picture.setVisible(false);
    Canvas& shower = root.add<Canvas>({}, QRectF(200, 200, 200, 200), [&](QPainter& painter) {
        painter.translate(300, 300);
        painter.scale(3, 3);
        picture.paintOn(painter);
    });
    resolutions.clear();
    window.grab();
    EXPECT_EQ(resolutions, std::vector<double>{3});
    shower.remove();
}

TEST_F(StageTest, APictureDrawnAnewAfterTheStagesPartOfTheFrameIsShownInTheFramesOnePaint)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    int paints = 0;
    addCountedFill(root, QRectF(280, 280, 40, 40), Qt::black, paints);
    Picture& picture = root.add<Picture>(
        {}, centredBox(50, 50), [](QPainter& painter) { painter.fillRect(centredBox(50, 50), Qt::red); });
    picture.setPos(300, 300);
    window.grab();
    ASSERT_TRUE(picture.wasPainted());

    // As a label that the game sets in its own part of the frame, after the stage's.
    bool drawAnew = true;
    QObject::connect(&platform.clock, &Clock::frame, &picture, [&] {
        if (std::exchange(drawAnew, false))
            picture.setDrawing([](QPainter& painter) { painter.fillRect(centredBox(50, 50), Qt::blue); });
    });
    paints = 0;
    platform.runFrames(1);
    // What the paint asks for comes in the turns of the event loop after it.
    for (int turn = 0; turn < 3; ++turn)
        runPendingEvents();
    EXPECT_EQ(paints, 1) << "painted again once its raster was made";
    EXPECT_EQ(window.grab().toImage().pixelColor(300, 300), QColor(Qt::blue));
}

TEST_F(StageTest, ALargePictureThatGrowsInIsMadeWhileItGrows)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    window.resize(1920, 1082); // A scale that rounding makes waver as a tween goes.
    runPendingEvents();
    const QRectF area(-300, -200, 600, 400);
    Clip& popup = root.add<Clip>({}).at(500, 300);
    // 40 ms for the whole, against a few milliseconds a frame.
    popup.add<Picture>({}, area, [&](QPainter& painter) {
        spendOnWhatIsReached(painter, area, 40'000'000);
        painter.fillRect(area, Qt::green);
    });
    popup.setScale(0.1);
    popup.tween(2).scale(0.97).ease(Ease::Linear);
    bool ready = false;
    stage.prepare({&popup}, popup, [&] { ready = true; });
    int frames = 0;
    for (; frames < 200 && !ready; ++frames)
        platform.runFrames(1);
    EXPECT_TRUE(ready);
    EXPECT_LT(frames, 60) << "the bands began again as it grew";
}

TEST_F(StageTest, ALargePreparedPictureIsMadeInBandsThatJoinUnseen)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    const QRectF area(200, 100, 600, 400);
    int drawings = 0;
    const DrawFunction draw = [&](QPainter& painter) {
        ++drawings;
        // As costly as the pixels that it may touch: 40 ms for the whole.
        spendOnWhatIsReached(painter, area, 40'000'000);
        QRadialGradient glow(area.center(), 300);
        glow.setColorAt(0, QColor(255, 220, 120, 230));
        glow.setColorAt(1, QColor(40, 90, 200, 60));
        painter.setBrush(glow);
        for (int ring = 0; ring < 12; ++ring)
            painter.drawEllipse(area.center() + QPointF(17.3 * ring - 90, 7.1 * ring - 40), 160.5 - 9 * ring,
                                111.3);
        painter.setPen(QPen(QColor(255, 255, 255, 120), 7.5));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawText(area.adjusted(20, 20, 0, 0), "Brix");
    };
    Clip& popup = root.add<Clip>({});
    Picture& picture = popup.add<Picture>({}, area, draw);
    bool ready = false;
    stage.prepare({&popup}, popup, [&] { ready = true; });

    platform.runFrames(1);
    EXPECT_FALSE(ready || popup.isVisible());
    for (int frame = 0; frame < 60 && !ready; ++frame)
        platform.runFrames(1);
    ASSERT_TRUE(ready && popup.isVisible());
    EXPECT_GT(drawings, 4);
    const QImage banded = window.grab().toImage();

    // Drawn whole, as the window would be, at a paint outside it.
    picture.setDrawing(draw);
    drawings = 0;
    QImage whole(banded.size(), banded.format());
    QPainter painter(&whole);
    stage.scene().render(&painter, whole.rect(), stage.scene().sceneRect());
    painter.end();
    EXPECT_EQ(drawings, 1);
    // The bands line up: at most a level or two apart where an edge is antialiased.
    EXPECT_EQ(pixelsFarApart(banded, whole), 0);
    EXPECT_GT(pixelsApart(whole, QImage(whole.size(), whole.format())), 100'000) << "nothing was drawn";
}

TEST_F(StageTest,
       ACostlyPictureIsDrawnAsideWhileTheFramesGoOnAndADrawingReplacedIsDroppedOrShownUntilTheNewIsDone)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    // A drawing that lasts until the test lets it end, or five seconds.
    QSemaphore letEnd;
    std::atomic<bool> heldDone = false;
    std::atomic<QThread*> drawnOn = nullptr;
    const QRectF area(100, 100, 300, 200);
    const auto fill = [](QRectF box, QColor color) {
        return [box, color](QPainter& painter) { painter.fillRect(box, color); };
    };
    Clip& popup = root.add<Clip>({});
    Picture& held = popup.add<Picture>({}, area, DrawFunction());
    held.setDrawingAside([&, area](QPainter& painter) {
        drawnOn = QThread::currentThread();
        letEnd.tryAcquire(1, 5'000);
        painter.fillRect(area, Qt::red);
        heldDone = true;
    });
    const QRectF elsewhere(500, 100, 50, 50);
    Picture& plain = popup.add<Picture>({}, elsewhere, fill(elsewhere, Qt::blue));
    bool ready = false;
    stage.prepare({&popup}, popup, [&] { ready = true; });

    QElapsedTimer frames;
    frames.start();
    platform.runFrames(3);
    EXPECT_LT(frames.elapsed(), 2'000) << "a frame waited for the drawing";
    EXPECT_FALSE(heldDone);
    EXPECT_FALSE(ready);
    EXPECT_TRUE(plain.hasRaster()) << "what is drawn aside holds up the rest";
    EXPECT_TRUE(stage.isPreparing());
    for (int wait = 0; wait < 500 && !drawnOn; ++wait)
        QThread::msleep(10);
    EXPECT_NE(drawnOn.load(), nullptr);
    EXPECT_NE(drawnOn.load(), QThread::currentThread());

    // Drawn anew before the first drawing ends: only the new drawing is shown.
    held.setDrawingAside(fill(area, Qt::green));
    letEnd.release();
    for (int frame = 0; frame < 60 && !ready; ++frame) {
        stage.waitForAside();
        platform.runFrames(1);
    }
    ASSERT_TRUE(ready);
    EXPECT_EQ(window.grab().toImage().pixelColor(250, 200), QColor(Qt::green));
    EXPECT_EQ(window.grab().toImage().pixelColor(525, 125), QColor(Qt::blue));

    // Drawn anew once shown, it shows what it did until the new drawing is done: no paint waits for it.
    QSemaphore letYellowEnd;
    held.setDrawingAside([&letYellowEnd, area](QPainter& painter) {
        letYellowEnd.tryAcquire(1, 5'000);
        painter.fillRect(area, Qt::yellow);
    });
    const auto showing = [&] {
        return QApplication::primaryScreen()->grabWindow(window.winId()).toImage().pixelColor(250, 200);
    };
    frames.restart();
    platform.runFrames(3);
    EXPECT_LT(frames.elapsed(), 2'000) << "a paint waited for the drawing";
    EXPECT_EQ(showing(), QColor(Qt::green));
    const auto showsAfterAWait = [&](QColor color) {
        for (int frame = 0; frame < 60 && showing() != color; ++frame) {
            stage.waitForAside();
            platform.runFrames(1);
        }
        return showing() == color;
    };
    // Kept from sight meanwhile, it is made once it is shown again.
    popup.setVisible(false);
    platform.runFrames(2);
    popup.setVisible(true);
    letYellowEnd.release();
    EXPECT_TRUE(showsAfterAWait(Qt::yellow));
    EXPECT_FALSE(stage.isPreparing());

    // A picture taken meanwhile, outside the window, shows the new drawing.
    held.setDrawingAside(fill(area, Qt::magenta));
    QImage taken(window.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&taken);
    stage.scene().render(&painter, taken.rect(), stage.scene().sceneRect());
    painter.end();
    EXPECT_EQ(taken.pixelColor(250, 200), QColor(Qt::magenta));
    EXPECT_TRUE(showsAfterAWait(Qt::magenta));
}

TEST(StageThreads, APictureDrawnAsideIsMadeWhileTheFramesPaintOnAMachineOfOneCore)
{
    // Qt's pool has a thread for each core.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int cores = pool.maxThreadCount();
    const auto restore = qScopeGuard([&] { pool.setMaxThreadCount(cores); });
    pool.setMaxThreadCount(1);
    TestPlatform platform;
    Stage stage{platform.clock, Stage::designSize, Language::English};
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    const QRectF area(100, 100, 200, 100);
    Clip& popup = stage.root().add<Clip>({});
    Picture& picture = popup.add<Picture>({}, area, DrawFunction());
    picture.setDrawingAside([area](QPainter& painter) { painter.fillRect(area, Qt::magenta); });
    Picture& turning = stage.root().add<Picture>({}, QRectF(600, 100, 50, 50), [](QPainter& painter) {
        painter.fillRect(QRectF(600, 100, 50, 50), Qt::blue);
    });
    // The painting thread takes its thread first.
    platform.runFrames(1);
    bool ready = false;
    stage.prepare({&popup}, popup, [&] { ready = true; });
    // Something moves, so that every frame paints the window.
    for (int frame = 0; frame < 200 && !ready; ++frame) {
        turning.setRotation(frame);
        platform.runFrames(1);
        QThread::msleep(5);
    }
    ASSERT_TRUE(ready) << "the drawing aside waited for the painting thread";
    EXPECT_EQ(window.grab().toImage().pixelColor(200, 150), QColor(Qt::magenta));
}

TEST(StageThreads, ADrawingIsDoneOnThePaintingThreadWhenDrawReturnsHoweverLongItTakes)
{
    TestPlatform platform;
    Stage stage{platform.clock, Stage::designSize, Language::English};
    // As long as a paint of a few rectangles, and as long as one of the whole window.
    for (const int ms : {0, 1, 12}) {
        SCOPED_TRACE(ms);
        std::atomic<bool> done = false;
        QThread* drewOn = nullptr;
        stage.draw([&] {
            QThread::msleep(ms);
            drewOn = QThread::currentThread();
            done = true;
        });
        EXPECT_TRUE(done);
        EXPECT_TRUE(QThreadPool::globalInstance()->contains(drewOn));
    }
}

TEST(StageThreads, ALargeRasterLetGoIsFreedOnAThreadAsideAndASmallOneAtOnce)
{
    TestPlatform platform;
    Stage stage{platform.clock, Stage::designSize, Language::English};
    struct Freed {
        std::atomic<QThread*> on = nullptr;
        std::vector<uchar> pixels;
    };
    for (const int side : {64, 1920}) {
        SCOPED_TRACE(side);
        Freed freed;
        freed.pixels.resize(std::size_t{4} * side * side);
        QImage raster(
            freed.pixels.data(), side, side, 4 * side, QImage::Format_ARGB32_Premultiplied,
            [](void* info) { static_cast<Freed*>(info)->on = QThread::currentThread(); }, &freed);
        stage.letGo(std::move(raster));
        EXPECT_TRUE(raster.isNull());
        stage.waitForAside();
        ASSERT_NE(freed.on.load(), nullptr);
        EXPECT_EQ(freed.on.load() == QThread::currentThread(), side < 512);
    }
}

TEST_F(StageTest, APictureDrawnAsideIsMadeThoughWhatHoldsItIsScaledAnewEveryFrame)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    const QRectF area(-100, -50, 200, 100);
    Clip& popup = root.add<Clip>({}).at(400, 300);
    Clip& pulse = popup.add<Clip>({});
    Picture& picture = pulse.add<Picture>({}, area, DrawFunction());
    picture.setDrawingAside([area](QPainter& painter) {
        QThread::msleep(3);
        painter.fillRect(area, Qt::magenta);
    });
    bool ready = false;
    stage.prepare({&popup}, popup, [&] { ready = true; });
    for (int frame = 0; frame < 60 && !ready; ++frame) {
        pulse.setScale(1 + 0.01 * (frame % 10));
        platform.runFrames(1);
        stage.waitForAside();
    }
    EXPECT_TRUE(ready) << "begun anew at every frame";
    EXPECT_EQ(window.grab().toImage().pixelColor(400, 300), QColor(Qt::magenta));
}

TEST_F(StageTest, AClipDrawnFlatIsCopiedWholeWhileItGrowsUntilAPartChanges)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    // Off the window's pixels, with a part that lets what is behind it through at its edges.
    Clip& popup = root.add<Clip>({}).at(500.3, 300.6);
    Picture& square = popup.add<Picture>({}, QRectF(-100, -50, 80, 80), [](QPainter& painter) {
        painter.fillRect(QRectF(-100, -50, 80, 80), Qt::red);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawEllipse(QRectF(-97.4, -47.7, 20, 20));
    });
    int strokes = 0;
    int intoRaster = 0;
    QColor tint = Qt::blue;
    Canvas& canvas = popup.add<Canvas>({}, QRectF(20, -50, 80, 80), [&](QPainter& painter) {
        ++strokes;
        intoRaster += stage.flats().beingMade() != nullptr;
        painter.fillRect(QRectF(20, -50, 80, 80), tint);
    });
    stage.flats().add(popup);
    Canvas& aside = root.add<Canvas>({}, QRectF(0, 0, 10, 10), [](QPainter&) {});
    const auto shown = [&](QPointF point) {
        return window.grab().toImage().pixelColor(popup.mapToScene(point).toPoint());
    };
    const auto grow = [&] {
        popup.setScale(0.5);
        popup.tween(0.5).scale(1).ease(Ease::Linear);
        platform.runFrames(2);
        strokes = 0;
    };

    // While it grows, what the window shows is one raster, drawn once at the size it grows to, in place.
    grow();
    for (int frame = 0; frame < 10; ++frame) {
        platform.runFrames(1);
        SCOPED_TRACE(popup.scale());
        EXPECT_EQ(shown({-60, -10}), QColor(Qt::red));
        EXPECT_EQ(shown({-95, 25}), QColor(Qt::red));
        EXPECT_EQ(shown({-105, 25}), Stage::bareColor);
        EXPECT_EQ(shown({60, -10}), QColor(Qt::blue));
        EXPECT_EQ(shown({95, -45}), QColor(Qt::blue));
        EXPECT_EQ(shown({105, -45}), Stage::bareColor);
    }
    EXPECT_EQ(strokes, 0) << "its parts were drawn each on its own";

    // Come to rest, the raster lies on the window's pixels: what the window shows is what the parts would
    // paint, and they take over with nothing painted again. Shrinking, it is copied again, as it was made.
    const auto showing = [&] { return QApplication::primaryScreen()->grabWindow(window.winId()).toImage(); };
    platform.runSeconds(0.5);
    EXPECT_EQ(strokes, 0) << "drawn again where it came to rest";
    aside.redraw();
    platform.runFrames(3);
    EXPECT_EQ(strokes, 0) << "painted again as its parts took over";
    EXPECT_EQ(pixelsFarApart(showing(), window.grab().toImage()), 0);
    EXPECT_GT(strokes, 0) << "at rest, its parts are drawn on their own";

    // A part that changes at rest paints itself, and the rest of what the window shows holds. While it
    // changes in every frame, the raster is left as it is; once it keeps still, the raster is made again
    // between frames, so that shrinking, the popup shows it as it is now, and no frame of that makes it.
    const int madeAtRest = intoRaster;
    for (const QColor colour : {Qt::cyan, Qt::gray, Qt::yellow}) {
        tint = colour;
        canvas.redraw();
        platform.runFrames(1);
    }
    EXPECT_EQ(intoRaster, madeAtRest) << "made again while a part changed in every frame";
    EXPECT_EQ(pixelsFarApart(showing(), window.grab().toImage()), 0);
    EXPECT_EQ(showing().pixelColor(popup.mapToScene(QPointF(60, -10)).toPoint()), QColor(Qt::yellow));
    // Nor while something else is painted in every frame.
    for (int frame = 0; frame < 3; ++frame) {
        aside.redraw();
        platform.runFrames(1);
    }
    EXPECT_EQ(intoRaster, madeAtRest) << "made again in a frame that followed a paint";
    platform.runFrames(2);
    EXPECT_GT(intoRaster, madeAtRest) << "not made again at rest";
    const int made = intoRaster;
    popup.tween(0.2).scale(0.5);
    platform.runFrames(3);
    EXPECT_EQ(intoRaster, made) << "made in the frames that shrink it";
    EXPECT_EQ(shown({60, -10}), QColor(Qt::yellow)) << "shrunk as it was";
    platform.runSeconds(0.3);
    EXPECT_EQ(pixelsFarApart(showing(), window.grab().toImage()), 0)
        << "left as copied, off the window's pixels";

    // Grown again, and shrunk untouched, it is copied as it was made.
    tint = Qt::blue;
    canvas.redraw();
    popup.tween(0.5).scale(1).ease(Ease::Linear);
    platform.runSeconds(0.6);
    strokes = 0;
    popup.tween(0.2).scale(0.5);
    platform.runFrames(3);
    EXPECT_EQ(strokes, 0) << "made again for shrinking, or drawn part by part";
    EXPECT_EQ(shown({60, -10}), QColor(Qt::blue));
    platform.runSeconds(0.3);
    popup.setScale(1);
    platform.runFrames(2);

    // A part that moves, or is drawn anew, shows as it is from then on.
    const ShownChange changes[] = {
        {"moved", [&] { square.setY(100); }, {-60, 90}, Qt::red},
        {"drawn anew",
         [&] {
             square.setDrawing(
                 [](QPainter& painter) { painter.fillRect(QRectF(-100, -50, 80, 180), Qt::green); });
         },
         {-60, -10},
         Qt::green},
    };
    for (const auto& [how, change, where, seen] : changes) {
        SCOPED_TRACE(how);
        grow();
        platform.runFrames(1);
        ASSERT_EQ(strokes, 0) << "not drawn flat";
        change();
        platform.runFrames(2);
        EXPECT_EQ(shown(where), seen);
        EXPECT_GT(strokes, 0);
        square.setY(0);
        platform.runSeconds(0.5);
    }
    // Its raster given up as it grew, it shrinks shut from one made at rest.
    platform.runFrames(3);
    const int madeBeforeShrinking = intoRaster;
    popup.tween(0.2).scale(0.5);
    platform.runFrames(3);
    EXPECT_EQ(intoRaster, madeBeforeShrinking) << "made in the frames that shrink it";

    // One that goes while it is drawn flat is let go, whatever changes before the next paint.
    grow();
    popup.remove();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // Gone before any paint.
    aside.redraw();
    platform.runFrames(2);
    EXPECT_EQ(window.grab().toImage().pixelColor(440, 290), Stage::bareColor);
}

TEST_F(StageTest, AClipTooLargeToTakeItsRasterInAFrameIsDrawnFlatOnceItIsTaken)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    // Some 2.2 MB of raster at the window's size, more than is taken in a frame.
    Clip& popup = root.add<Clip>({}).at(568, 320);
    int strokes = 0;
    addCountedFill(popup, QRectF(-500, -280, 1000, 560), Qt::darkGreen, strokes);
    stage.flats().add(popup);
    popup.setScale(0.5);
    popup.tween(1).scale(1).ease(Ease::Linear);
    runFramesWithAside(4);
    strokes = 0;
    for (int frame = 0; frame < 10; ++frame) {
        platform.runFrames(1);
        SCOPED_TRACE(popup.scale());
        const QImage shown = window.grab().toImage();
        for (const double edge : {-500, 500}) {
            EXPECT_EQ(shown.pixelColor(popup.mapToScene(QPointF(0.98 * edge, 0)).toPoint()),
                      QColor(Qt::darkGreen));
            EXPECT_EQ(shown.pixelColor(popup.mapToScene(QPointF(1.02 * edge, 0)).toPoint()),
                      Stage::bareColor);
        }
    }
    EXPECT_EQ(strokes, 0) << "its parts were drawn each on its own";
}

TEST_F(StageTest, AFlatRasterMadeAheadGetsABandInEachFrameThoughTheShareWasSpentBeforeItsTurn)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    const QRectF area(-300, -150, 600, 300);
    Clip& popup = root.add<Clip>({}).at(568, 320);
    popup.add<Canvas>({}, area, [area](QPainter& painter) { painter.fillRect(area, Qt::darkGreen); });
    stage.flats().add(popup);
    popup.setScale(0.5);
    popup.tween(1).scale(1).ease(Ease::Linear);
    // As on a busy machine, where the painting thread wakes late in every frame.
    QElapsedTimer spent;
    spent.start();
    QThread::msleep(2);
    int frames = 1;
    for (; !stage.flats().makeAhead(popup, spent, 1'000'000) && frames < 50; ++frames)
        stage.waitForAside();
    EXPECT_LT(frames, 50) << "never made, and so never shown";
}

TEST_F(StageTest, APreparedClipHasItsFlatRasterMadeAheadInBandsSoThatTheFrameThatShowsItOnlyCopiesIt)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    int strokes = 0;
    int intoRaster = 0;
    QColor colour = Qt::darkGreen;
    const QRectF area(-500, -280, 1000, 560);
    // Each band of its raster costs two milliseconds, so that a frame's share of three has room for one.
    const auto addPopup = [&](Clip& parent, const std::function<void(Clip&)>& addMore = {}) -> Clip& {
        Clip& popup = parent.add<Clip>({}).at(568, 320);
        popup.add<Canvas>({}, area, [this, area, &strokes, &intoRaster, &colour](QPainter& painter) {
            ++strokes;
            intoRaster += stage.flats().beingMade() != nullptr;
            QThread::msleep(2);
            painter.fillRect(area, colour);
        });
        if (addMore)
            addMore(popup);
        stage.flats().add(popup);
        popup.setScale(0.5);
        popup.tween(1).scale(1).ease(Ease::Linear);
        stage.prepare({&popup}, popup, [] {});
        return popup;
    };
    Clip& popup = addPopup(root);
    int framesMaking = 0;
    for (int frame = 0; frame < 30 && !popup.isVisible(); ++frame) {
        const int before = strokes;
        platform.runFrames(1);
        stage.waitForAside();
        if (popup.isVisible())
            EXPECT_EQ(strokes, before) << "the frame that showed it made its raster";
        else
            framesMaking += strokes > before;
        EXPECT_LE(strokes - before, 1) << "a band begun where the last would not fit";
        // Drawn anew once some bands are made: those are made again.
        if (framesMaking == 1 && colour == Qt::darkGreen) {
            colour = Qt::darkMagenta;
            dynamic_cast<Canvas&>(*popup.parts().front()).redraw();
        }
    }
    ASSERT_TRUE(popup.isVisible());
    EXPECT_GE(framesMaking, 2) << "made in one frame";
    const int made = strokes;
    platform.runFrames(3);
    EXPECT_EQ(strokes, made) << "its parts were drawn each on its own";
    // Every band, each in its place.
    const QImage shown = window.grab().toImage();
    for (const double edge : {-500, 500}) {
        for (const double row : {-0.98 * 280, 0.0, 0.98 * 280}) {
            EXPECT_EQ(shown.pixelColor(popup.mapToScene(QPointF(0.98 * edge, row)).toPoint()),
                      QColor(Qt::darkMagenta));
            EXPECT_EQ(shown.pixelColor(popup.mapToScene(QPointF(1.02 * edge, row)).toPoint()),
                      Stage::bareColor);
        }
    }
    popup.remove();

    // One whose parts move would be made anew in every frame: it is left to the frame that shows it, and is
    // not kept waiting.
    Clip& moving = addPopup(root);
    moving.add<Clip>({})->tween(2).x(100);
    const int madeBefore = intoRaster;
    platform.runFrames(1);
    EXPECT_TRUE(moving.isVisible());
    EXPECT_EQ(intoRaster, madeBefore) << "made ahead though it would be made anew";
    moving.remove();

    // Nor one that moves once it is begun: it is shown at the next frame, not begun again.
    Clip& sliding = addPopup(root);
    for (int frame = 0; frame < 10 && intoRaster == madeBefore; ++frame) {
        platform.runFrames(1);
        stage.waitForAside();
    }
    ASSERT_GT(intoRaster, madeBefore);
    sliding.setX(sliding.x() + 0.5);
    const int slid = intoRaster;
    platform.runFrames(1);
    EXPECT_TRUE(sliding.isVisible());
    EXPECT_EQ(intoRaster, slid);
    sliding.remove();

    // One that holds a widget, which is hidden with it and which Qt paints only once it is shown, is made
    // ahead with the widget in it.
    // As a text input's, which leaves it to the popup's raster while the popup is drawn flat.
    struct Proxy final : QGraphicsProxyWidget {
        using QGraphicsProxyWidget::QGraphicsProxyWidget;
        void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
        {
            if (!dynamic_cast<Clip&>(*parentItem()).stage().flats().isDrawnFlat(*this))
                QGraphicsProxyWidget::paint(painter, option, widget);
        }
    };
    QGraphicsProxyWidget* proxy = nullptr;
    Clip& withInput = addPopup(root, [&](Clip& popup) {
        proxy = new Proxy(&popup);
        auto* line = new QLineEdit("chalk and cue");
        line->setFrame(false);
        QPalette colours;
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        line->setPalette(colours);
        proxy->setWidget(line);
        stage.embedWidget(*proxy);
        proxy->setGeometry(QRectF(-200, -20, 400, 40));
    });
    ASSERT_FALSE(proxy->widget()->isVisible());
    int madeWithInput = intoRaster;
    for (int frame = 0; frame < 30 && !withInput.isVisible(); ++frame) {
        madeWithInput = intoRaster;
        platform.runFrames(1);
        stage.waitForAside();
    }
    ASSERT_TRUE(withInput.isVisible());
    EXPECT_GT(madeWithInput, slid) << "not made ahead";
    EXPECT_EQ(intoRaster, madeWithInput) << "the frame that showed it made its raster";
    ASSERT_TRUE(stage.flats().isDrawnFlat(*proxy));
    // The input's white well, and its dark text.
    const QImage input = QApplication::primaryScreen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .copy(withInput.mapRectToScene(proxy->geometry()).toRect());
    int white = 0;
    int dark = 0;
    for (int y = 0; y < input.height(); ++y) {
        for (int x = 0; x < input.width(); ++x) {
            const QColor pixel = input.pixelColor(x, y);
            white += pixel == Qt::white;
            dark += pixel.lightness() < 128;
        }
    }
    EXPECT_GT(white, input.width() * input.height() / 2) << "drawn without its widget";
    EXPECT_GT(dark, 20) << "drawn without its text";
}

TEST_F(StageTest, APreparedClipIsDrawnFlatFromItsFirstFrameThoughItsLastPictureCameInIt)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    Canvas& aside = root.add<Canvas>({}, QRectF(0, 0, 10, 10), [](QPainter&) {});
    Clip& popup = root.add<Clip>({}).at(500, 300);
    int strokes = 0;
    addCountedFill(popup, QRectF(20, -50, 80, 80), Qt::blue, strokes);
    const QRectF area(-100, -50, 80, 80);
    popup.add<Picture>({}, area, DrawFunction())->setDrawingAside([area](QPainter& painter) {
        painter.fillRect(area, Qt::red);
    });
    stage.flats().add(popup);
    popup.setScale(0.5);
    popup.tween(0.5).scale(1).ease(Ease::Linear);
    stage.prepare({&popup}, popup, [] {});

    // The window is painted while the popup waits for its picture, which comes in as it shows.
    for (int frame = 0; frame < 20 && !popup.isVisible(); ++frame) {
        aside.redraw();
        platform.runFrames(1);
        stage.waitForAside();
    }
    ASSERT_TRUE(popup.isVisible());
    platform.runFrames(1);
    EXPECT_EQ(strokes, 1) << "drawn part by part before its raster was made";
    EXPECT_EQ(window.grab().toImage().pixelColor(popup.mapToScene(QPointF(-60, -10)).toPoint()),
              QColor(Qt::red));
}

TEST_F(StageTest, AWidgetWithinAFlatClipIsPaintedAgainOnItsOwnWhereTheClipComesToRest)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    Clip& popup = root.add<Clip>({}).at(500, 300);
    int strokes = 0;
    addCountedFill(popup, QRectF(-150, -60, 300, 30), Qt::darkCyan, strokes);
    // As a text input's, painted with the rest of the popup while it is drawn flat.
    struct Proxy final : QGraphicsProxyWidget {
        using QGraphicsProxyWidget::QGraphicsProxyWidget;
        void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
        {
            if (!dynamic_cast<Clip&>(*parentItem()).stage().flats().isDrawnFlat(*this))
                QGraphicsProxyWidget::paint(painter, option, widget);
        }
    };
    auto* line = new QLineEdit("chalk and cue");
    auto* proxy = new Proxy(&popup);
    proxy->setWidget(line);
    stage.embedWidget(*proxy);
    proxy->setGeometry(QRectF(-100, 0, 200, 40));
    stage.flats().add(popup);
    popup.setScale(0.5);
    popup.tween(0.5).scale(1).ease(Ease::Linear);
    platform.runFrames(4);
    ASSERT_TRUE(stage.flats().isDrawnFlat(*proxy));
    strokes = 0;

    // Its selection is not in what the popup's raster was made from, and nothing but the widget says so.
    line->selectAll();
    runPendingEvents();
    const PaintCounter counter(window.surface());
    int mostPaintsInAFrame = 0;
    for (int frame = 0; frame < 36; ++frame) {
        const int before = counter.paints();
        platform.runFrames(1);
        for (int turn = 0; turn < 3; ++turn)
            runPendingEvents();
        mostPaintsInAFrame = std::max(mostPaintsInAFrame, counter.paints() - before);
    }
    EXPECT_EQ(mostPaintsInAFrame, 1) << "the widget was painted again in a paint of its own";
    const QImage showing = QApplication::primaryScreen()->grabWindow(window.winId()).toImage();
    EXPECT_EQ(strokes, 0) << "painted again as its parts took over";
    EXPECT_EQ(pixelsFarApart(showing, window.grab().toImage()), 0);

    // What the input shows may change again at rest, unseen: shrinking shut, the popup is drawn anew.
    strokes = 0;
    line->deselect();
    popup.tween(0.2).scale(0.5);
    platform.runFrames(3);
    EXPECT_EQ(strokes, 1) << "shrunk from the raster made as it opened";
}

TEST_F(StageTest, NothingBeneathAShutCurtainIsPaintedInTheWindowThoughItChanges)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    int beneathStrokes = 0;
    int aboveStrokes = 0;
    Clip& screen = root.add<Clip>({});
    Canvas& beneath = addCountedFill(screen, QRectF(100, 100, 50, 50), Qt::red, beneathStrokes);
    Canvas& curtain = root.add<Canvas>({}, QRectF({}, Stage::designSize), [](QPainter& painter) {
        painter.fillRect(QRectF({}, Stage::designSize), Qt::black);
    });
    Canvas& above = addCountedFill(root, QRectF(120, 120, 10, 10), Qt::green, aboveStrokes);
    stage.flats().setShut(curtain, true);
    const auto repaint = [&] {
        beneathStrokes = aboveStrokes = 0;
        beneath.redraw();
        above.redraw();
        platform.runFrames(1);
    };
    repaint();
    EXPECT_EQ(beneathStrokes, 0);
    EXPECT_EQ(aboveStrokes, 1);
    // What is built behind it, and what is taken away, paints nothing either. It counts as shown, so that
    // one drawn anew there is not kept from sight with what holds it.
    addCountedFill(screen, QRectF(300, 300, 50, 50), Qt::blue, beneathStrokes);
    const Picture& built = screen.add<Picture>(
        {}, QRectF(400, 100, 20, 20), [](QPainter& painter) { painter.fillRect(0, 0, 20, 20, Qt::blue); });
    screen.setX(10);
    platform.runFrames(1);
    EXPECT_EQ(beneathStrokes, 0);
    EXPECT_TRUE(built.wasPainted());
    const QImage showing = QApplication::primaryScreen()->grabWindow(window.winId()).toImage();
    EXPECT_EQ(showing.pixelColor(125, 125), QColor(Qt::green));
    for (const QPoint where : {QPoint(110, 110), QPoint(320, 320)})
        EXPECT_EQ(showing.pixelColor(where), QColor(Qt::black));

    // Not while it opens, and not once it lets some of the window through.
    stage.flats().setShut(curtain, false);
    repaint();
    EXPECT_EQ(beneathStrokes, 1);
    stage.flats().setShut(curtain, true);
    curtain.setOpacity(0.5);
    repaint();
    EXPECT_GT(beneathStrokes, 0) << "hidden behind a curtain that lets it through";
    curtain.setOpacity(1);
    curtain.setScale(0.5);
    repaint();
    EXPECT_GT(beneathStrokes, 0) << "hidden behind a curtain that leaves some of the window";

    // A veil that fades behind it takes nothing from the window, which shows only the curtain, to be shown
    // once the curtain opens.
    curtain.setScale(1);
    screen.setX(0);
    const QRectF whole({}, stage.size());
    Canvas& veil = screen.add<Canvas>(
        {}, whole, [whole](QPainter& painter) { painter.fillRect(whole, QColor(0, 0, 0, 100)); });
    stage.flats().addVeil(veil);
    veil.setOpacity(0.01);
    veil.tween(1).opacity(1).ease(Ease::Linear);
    runFramesWithAside(6);
    stage.flats().setShut(curtain, false);
    curtain.setVisible(false);
    runFramesWithAside(3);
    const QImage opened = QApplication::primaryScreen()->grabWindow(window.winId()).toImage();
    QImage painted;
    stage.paintWhole([&] { painted = window.grab().toImage(); });
    EXPECT_EQ(pixelsFarApart(opened, painted), 0);
}

TEST_F(StageTest, WhatLiesBeneathAFadingVeilIsPaintedFromOneRasterUntilSomethingThereChanges)
{
    StageWindow window(stage, platform.lifecycle);
    window.show();
    runPendingEvents();
    // A screen drawn flat as it grows, a veil over all of it, and a popup above the veil.
    Clip& screen = root.add<Clip>({});
    stage.flats().add(screen);
    Picture& square = screen.add<Picture>({}, QRectF(0, 0, 200, 120), [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 200, 120), Qt::red);
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawEllipse(QRectF(10, 10, 60, 60));
    });
    square.setPos(100, 100);
    int strokes = 0;
    QColor tint = Qt::blue;
    Canvas& canvas = screen.add<Canvas>({}, QRectF(500, 100, 100, 100), [&strokes, &tint](QPainter& painter) {
        ++strokes;
        painter.fillRect(QRectF(500, 100, 100, 100), tint);
    });
    QLineF line(100, 560, 400, 600);
    Band& band = screen.add<Band>({}, [&strokes, &line](QPainter& painter, const QLineF&) {
        ++strokes;
        painter.setPen(QPen(Qt::magenta, 8));
        painter.drawLine(line);
    });
    band.lay(line, 6);
    const QRectF whole({}, stage.size());
    Canvas& veil = root.add<Canvas>(
        {}, whole, [whole](QPainter& painter) { painter.fillRect(whole, QColor(0, 0, 0, 100)); });
    int popupStrokes = 0;
    Canvas& popup = addCountedFill(root, QRectF(700, 300, 100, 100), Qt::green, popupStrokes);
    stage.flats().addVeil(veil);
    veil.setOpacity(0);
    platform.runFrames(2);
    const auto showing = [&] { return QApplication::primaryScreen()->grabWindow(window.winId()).toImage(); };
    // Every part painted on its own.
    const auto painted = [&] {
        QImage whole;
        stage.paintWhole([&] { whole = window.grab().toImage(); });
        return whole;
    };
    const auto fade = [&] {
        veil.setOpacity(0);
        veil.tween(0.5).opacity(1).ease(Ease::Linear);
        // Its memory is taken aside, then it is made in the next paint.
        runFramesWithAside(3);
        strokes = 0;
        popupStrokes = 0;
    };

    // While the veil fades, what lies beneath it is copied from one raster, which shows what it would.
    fade();
    platform.runFrames(10);
    EXPECT_EQ(strokes, 0) << "what lies beneath was painted on its own";
    EXPECT_EQ(popupStrokes, 10) << "what lies above is painted as ever";
    EXPECT_EQ(pixelsFarApart(showing(), painted()), 0);

    // What changes beneath shows at once, above or beneath, and the raster is made again once it keeps still.
    const ShownChange changes[] = {
        {"drawn anew",
         [&] {
             tint = Qt::yellow;
             canvas.redraw();
         },
         {550, 150},
         Qt::yellow},
        {"moved", [&] { square.setPos(100, 300); }, {150, 400}, Qt::red},
        {"laid anew",
         [&] {
             line = QLineF(600, 560, 900, 520);
             band.lay(line, 6);
         },
         {750, 540},
         Qt::magenta},
        {"added",
         [&] { addCountedFill(screen, QRectF(300, 450, 50, 50), Qt::cyan, strokes); },
         {325, 475},
         Qt::cyan},
        {"above", [&] { popup.setPos(-600, 0); }, {150, 350}, Qt::green},
    };
    for (const auto& [how, change, where, seen] : changes) {
        SCOPED_TRACE(how);
        fade();
        change();
        platform.runFrames(1);
        const QImage shownNow = showing();
        EXPECT_EQ(pixelsFarApart(shownNow, painted()), 0);
        const QColor colour = shownNow.pixelColor(window.toSurface(where).toPoint());
        EXPECT_GT(colour.value(), 0) << "not shown";
        EXPECT_EQ(colour.hue(), seen.hue());
        platform.runFrames(3);
        strokes = 0;
        platform.runFrames(3);
        EXPECT_EQ(strokes, 0) << "not made again";
        EXPECT_EQ(pixelsFarApart(showing(), painted()), 0);
        platform.runSeconds(0.5);
    }

    // In a window of another shape, the raster lies on the window's own pixels beside the bars.
    window.resize(1500, 700);
    runPendingEvents();
    fade();
    platform.runFrames(4);
    EXPECT_EQ(strokes, 0);
    EXPECT_EQ(pixelsFarApart(showing(), painted()), 0);
    platform.runSeconds(0.5);

    // What moves beneath, as a part of a counter in a corner does, is painted on its own over the raster,
    // unless what is painted after it lies over it: here the square does.
    int movingStrokes = 0;
    Clip& corner = root.add<Clip>({});
    corner.stackBefore(&veil);
    Canvas& mover = addCountedFill(corner, QRectF(0, 0, 40, 40), Qt::darkYellow, movingStrokes);
    mover.setPos(150, 340);
    for (const bool overlaid : {false, true}) {
        SCOPED_TRACE(overlaid);
        if (overlaid)
            corner.stackBefore(&screen);
        fade();
        mover.tween(0.15).x(180);
        platform.runFrames(2); // Made again without it.
        strokes = 0;
        movingStrokes = 0;
        platform.runFrames(4);
        EXPECT_EQ(strokes > 0, overlaid);
        EXPECT_EQ(movingStrokes, 4);
        EXPECT_EQ(pixelsFarApart(showing(), painted()), 0);
        // Come to rest while the veil still fades, it is made into the raster again.
        platform.runFrames(6);
        ASSERT_LT(veil.opacity(), 1);
        EXPECT_EQ(pixelsFarApart(showing(), painted()), 0);
        platform.runSeconds(1);
        mover.setX(150);
    }

    // Come to rest, the veil lets what lies beneath paint itself again.
    platform.runSeconds(0.6);
    ASSERT_EQ(veil.opacity(), 1);
    strokes = 0;
    popup.setPos(-150, -150); // Over the canvas beneath.
    platform.runFrames(1);
    EXPECT_GT(strokes, 0);
    EXPECT_EQ(pixelsFarApart(showing(), painted()), 0);
}

} // namespace
} // namespace brix::test
