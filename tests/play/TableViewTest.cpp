/*
 * Shows a two-ball snooker table on the game's otherwise hidden stage and checks what is heard,
 * drawn, pressed and repainted. The simulator belongs to the fixture and not to a match, so the
 * tests aim and strike on it directly and then step the view and the game together. The painting
 * tests open a real window: some count the repainted pixels, others compare the window with a
 * picture painted afresh to find leftovers.
 */
#include "play/table/TableView.h"

#include "driver/Game.h"
#include "engine/sim/Tables.h"
#include "play/table/GuideView.h"
#include "profile/Profile.h"
#include "support/Offscreen.h"
#include "support/PaintCounter.h"
#include "ui/frame/ViewManager.h"

#include <gmock/gmock.h>

#include <QScreen>

#include <cmath>
#include <numbers>

namespace brix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A pink between the cue ball and the bottom middle pocket, on a table that stands over the whole game.
struct ShownTable : testing::Test {
    // The scale differs from 1 so that a mix-up of scene and table units shows. The cue is then
    // aimed straight down at the pink, and the sounds made so far are dropped, so each test starts
    // with an empty list.
    ShownTable()
    {
        view.setPos(game.services().view.centre());
        view.setScale(0.9);
        table.run(false);
        play(1);
        table.setCrossPos(0, 2000);
        play(1);
        played.clear();
    }

    // The view was added by the fixture and is stepped by hand, once before each frame of the
    // game.
    void play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            view.step();
            game.runFrames();
        }
    }

    /// What came in with the table may still wait for its pictures where drawing is slow.
    void waitForPictures()
    {
        for (int frame = 0; frame < 600 && game.services().stage.isPreparing(); ++frame) {
            play(1);
            runPendingEvents();
        }
    }

    /// Where the window's pixels differ from a picture of the game painted afresh, once it has all its
    /// pictures.
    int stalePixels()
    {
        waitForPictures();
        runPendingEvents();
        const WId window = QApplication::topLevelAt(100, 100)->winId();
        const QImage patched = QApplication::primaryScreen()->grabWindow(window).toImage();
        const QImage afresh = game.screenshot();
        EXPECT_EQ(patched.size(), afresh.size());
        if (patched.size() != afresh.size())
            return -1;
        int stale = 0;
        for (int y = 0; y < afresh.height(); ++y) {
            for (int x = 0; x < afresh.width(); ++x)
                stale += std::abs(qRed(patched.pixel(x, y)) - qRed(afresh.pixel(x, y))) > 24;
        }
        return stale;
    }

    // Hides the game's own layers, so that only the table is seen. It is static because it runs in
    // a member's initialiser, before the fixture is complete.
    static Game& bare(Game& game)
    {
        for (Clip* layer : game.settle().services().stage.root().parts())
            layer->setVisible(false);
        return game;
    }

    // Order matters here: the view is built from the table and the game, and the table, declared
    // first, is destroyed last, after the view that refers to it.
    SimSnooker table{{}, {.balls = {{BallColor::White, {0, -50}}, {BallColor::Pink, {0, 100}}}}};
    Game game;
    TableView& view = bare(game).services().stage.root().add<TableView>("view", table, game.services().sound);
    QStringList& played = game.platform().speakers().played;
};

TEST_F(ShownTable, APotIsHeardAndSeenAndTheBallLeaves)
{
    table.strike(180, 1500);
    // The view is stepped inside the condition, as the wait advances only the game.
    game.runUntil([&] {
        view.step();
        return game.has("view.pocketEffect");
    });
    EXPECT_THAT(played, ElementsAre("cueHit", "ballHit", "pocketHit"));
    EXPECT_FALSE(game.has("view.cue"));

    play(400);
    table.applyRule();
    play(1);
    EXPECT_FALSE(game.has("view.pocketEffect"));
    EXPECT_FALSE(game.has("view.ball1"));
    EXPECT_EQ(game.part("view.ball0").pos().y(), table.cueBall().position().y);
}

TEST_F(ShownTable, ContactsAreSilentWhileSoundIsOff)
{
    table.strike(90, 3000);
    play(30);
    EXPECT_THAT(played, Contains("cushionHit"));

    // The switch is thrown while the shot is under way, and the list is cleared after it, so that
    // any sound found later was made with sound off.
    Setting& setting = game.services().profile.setting;
    setting.init("player");
    setting.set(Setting::Toggle::SoundOn, false);
    played.clear();
    play(200);
    EXPECT_THAT(played, IsEmpty());
}

TEST_F(ShownTable, AFineAdjustButtonKeepsItsPressAndTurnsTheCue)
{
    int pressesPassedOn = 0;
    // Counts the presses that get past the view to its parent. One on the button must not; one
    // elsewhere on the table must.
    QObject::connect(view.parentClip(), &Clip::pressed, &view, [&] { ++pressesPassedOn; });
    game.press("view.ladjust");
    play(5);
    // The cue stood at 180, so five frames of holding turn it by less than one degree.
    EXPECT_LT(table.cue().rotation(), 180);
    EXPECT_GT(table.cue().rotation(), 179);
    EXPECT_EQ(pressesPassedOn, 0);

    game.release().press(view.mapToScene(0, 100));
    EXPECT_EQ(pressesPassedOn, 1);
}

TEST_F(ShownTable, TheFineAdjustButtonsTurnWithTheCueAboutTheTableAndArePressedWhereTheyShow)
{
    // A thin cut on the pink, which keeps the panel shown.
    table.setCrossPos(2000 * std::sin(7 * std::numbers::pi / 180), 2000);
    play(1);
    const double rotation = table.cue().rotation();
    ASSERT_TRUE(table.adjustPanel().visible());
    ASSERT_GT(std::abs(rotation - 180), 5);

    // Where the button should be: 120 units left of the table's centre, turned with the cue about
    // that centre and then taken through the view's scale.
    const QPointF left = view.mapToScene(QTransform().rotate(rotation).map(QPointF(-120, 0)));
    EXPECT_LT(QLineF(game.part("view.ladjust").scenePos(), left).length(), 1);
    game.press(left);
    play(5);
    EXPECT_LT(table.cue().rotation(), rotation);
    EXPECT_GT(table.cue().rotation(), rotation - 1);
}

TEST_F(ShownTable, TheFirstPressAimsAtThePointerWhateverTheScale)
{
    // From the cue ball at (0, -50) this is 200 across and 200 down, a diagonal, so 135 degrees.
    // Read without undoing the scale, the pointer would be at (180, 135) and give about 135.8,
    // outside the tolerance.
    game.moveTo(view.mapToScene(200, 150));
    table.onMouseDown(false);
    play(1);
    EXPECT_NEAR(table.cue().rotation(), 135, 0.5);
}

TEST_F(ShownTable, AMessageThatFollowsAFadedOneDoesNotCoverTheOneLeft)
{
    table.showCueMessage("first");
    game.runSeconds(3);
    table.showCueMessage("second");
    game.runSeconds(2);
    table.showCueMessage("third");
    // At six seconds the first message has faded, while the second is three seconds old and the
    // third one. The third must stand above the second and not in the place counted with the
    // first.
    game.runSeconds(1);
    ASSERT_THAT(view.messages(), ElementsAre("second", "third"));
    const std::vector<Clip*> toasts = game.part("view.messages").parts();
    EXPECT_LE(toasts[1]->sceneBoundingRect().bottom(), toasts[0]->sceneBoundingRect().top());

    game.runSeconds(4);
    EXPECT_THAT(view.messages(), IsEmpty());
}

TEST_F(ShownTable, AnUnknownThemeShowsTheDefaultCloth)
{
    const auto inTheme = [&](int id) {
        table.setupTable(id);
        play(1);
        return game.screenshot();
    };
    // Theme 12 exists and looks different; 13 and -1 lie just outside the range and must fall back
    // to theme 0.
    const QImage standard = inTheme(0);
    EXPECT_NE(inTheme(12), standard);
    EXPECT_EQ(inTheme(13), standard);
    EXPECT_EQ(inTheme(-1), standard);
}

TEST_F(ShownTable, ATableAtRestRepaintsNothingAndATurnOfTheCueOnlyAboutIt)
{
    game.showWindow({1136, 640});
    // Late pictures and the first painting would count as repaints, so both are over before the
    // counter starts.
    waitForPictures();
    play(2);
    runPendingEvents();

    const PaintCounter repaints(game.window().surface());
    play(10);
    runPendingEvents();
    EXPECT_EQ(repaints.pixels(), 0) << "the balls, the cue and the buttons lie still";

    // Turns the cue by less than one degree, which may repaint at most a tenth of the window.
    table.setCrossPos(30, 2000);
    play(1);
    runPendingEvents();
    const QSize window = game.window().surface().size();
    EXPECT_GT(repaints.pixels(), 0);
    EXPECT_LT(repaints.pixels(), 0.1 * window.width() * window.height());
}

TEST_F(ShownTable, ALongWedgeThatTurnsRepaintsAboutItselfAndNotItsBox)
{
    game.showWindow({1136, 640});
    GuideView& guide = game.services().stage.root().add<GuideView>("guide");
    guide.setPos(100, 100);
    // The long guide's wedge, from the object ball across the table.
    const auto wedgeTowards = [](double degrees) {
        const Vec2 along{std::cos(degrees * std::numbers::pi / 180),
                         std::sin(degrees * std::numbers::pi / 180)};
        const Vec2 across{-along.y, along.x};
        return GuideDrawing{.wedge = std::array{along * 400, across * -5, across * 5}};
    };
    guide.mirror(wedgeTowards(40));
    waitForPictures();
    play(2);
    runPendingEvents();

    PaintCounter repaints(game.window().surface());
    guide.mirror(wedgeTowards(42));
    play(1);
    runPendingEvents();
    // The box about each is some 310 by 260 pixels, and both came to 89,000; the upright pieces along each
    // wedge take under half of its box.
    EXPECT_GT(repaints.pixels(), 0);
    EXPECT_LT(repaints.pixels(), 50'000);
}

TEST_F(ShownTable, ASweepingGuideLeavesNoTrail)
{
    game.showWindow({1136, 640});
    table.guider().enableSuperme(true);
    for (int frame = 0; frame < 24; ++frame) {
        // The steps grow from 3 units to 135, so the old and new guide overlap at first and lie
        // clear of each other later; both kinds of move have to be wiped.
        table.setCrossPos(frame * frame * 3, 2000);
        play(1);
        runPendingEvents();
    }
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(ShownTable, ACueThatReachesPastTheTableLeavesNoTrailOnTheBackground)
{
    // The fixture hid this layer with the others; it is shown again because the trail would be
    // left on it.
    game.services().view.bgLayer().setVisible(true);
    game.showWindow({1136, 640});
    // Right round the cue ball: aimed down the table, the butt lies beyond the rails.
    for (int frame = 0; frame <= 36; ++frame) {
        // Steps of ten degrees, 37 of them, so the last aim closes the circle on the first.
        const double angle = frame * std::numbers::pi / 18;
        table.setCrossPos(2000 * std::cos(angle), 2000 * std::sin(angle));
        play(1);
        runPendingEvents();
    }
    EXPECT_EQ(stalePixels(), 0);
}

} // namespace
} // namespace brix::test
