/*
 * Shows the table itself, apart from any match: the break and each kind of aiming guide for every
 * game, then all table designs on one sheet. `playBreak` clears the game's screen, puts a
 * `TableView` over a simulator of its own and steps the two by hand. The guides are switched on
 * one after another, and `findShot` looks for an aim that shows each of them. `allTables` needs no
 * game and only paints.
 */
#include "Chapters.h"
#include "art/Paint.h"
#include "engine/sim/Tables.h"
#include "play/table/TableView.h"
#include "ui/frame/ViewManager.h"
#include "ui/widget/TablePicture.h"

namespace brix::tour {
namespace {

/// Aims at the first ball, in steps of a degree, that the cue ball can reach as wanted.
void findShot(ISimulator& table, TableView& view, bool offCushion)
{
    // A full turn is about 6.283 radians and 0.017 is just under a degree, so up to 371 directions
    // are tried. If none fits, the last one tried stays as the aim.
    for (double radians = 0; radians < 6.3; radians += 0.017) {
        const Vec2 point = table.cueBall().position() + Vec2{std::cos(radians), std::sin(radians)} * 2000;
        table.setCrossPos(point.x, point.y);
        // The view has to step with the new aim before the guide's drawing is read, or the test
        // below would judge the direction before.
        view.step();
        const GuideDrawing& guide = table.guider().drawing();
        // A wedge is needed in both cases. With `offCushion` there must be bank legs as well, and
        // without it there must be none.
        if (guide.wedge && guide.bankLegs.empty() != offCushion)
            return;
    }
}

void playBreak(const Tour& tour, SimType type)
{
    Game game(tour.player());
    game.settle().showWindow({1920, 1080});
    ViewManager& frame = game.services().view;
    // Takes out what the game itself shows and hides its controls, so that only the table added
    // below is seen.
    frame.gameLayer().removeParts();
    frame.uiLayer().setVisible(false);

    const std::unique_ptr<ISimulator> table = makeSimulator(type);
    TableView& view = frame.gameLayer().add<TableView>("table", *table, game.services().sound);
    view.setPos(frame.centre() + QPointF(0, 30));
    view.setScale(ISimulator::fitScale(frame.screen_width(), frame.screen_height()));
    // The view is stepped along with every game frame, since this table is driven from here.
    const auto saveAfter = [&](int frames, const char* moment) {
        for (int count = 0; count < frames; ++count) {
            view.step();
            game.runFrames();
        }
        tour.save(game, "TableView-" + QString::fromUtf8(toWord(type)) + "-" + moment);
    };

    table->run();
    table->showCueMessage(view.say({"Place the cue ball", "请摆放白球"}).toStdString());
    saveAfter(30, "inHand");

    const Vec2 spot = toMetres(table->geometry().white);
    table->placeCueBall(spot.x, spot.y);
    view.step();
    table->onMouseDown(true);
    saveAfter(42, "power");
    table->strike(type == SimType::Snooker ? 89 : 90.3, 4000);
    saveAfter(40, "break");

    // The balls must come to rest and the turn be over before a new one is set up.
    while (table->state().isInturn()) {
        view.step();
        game.runFrames();
    }
    table->resetTurn();
    // The break may have potted the cue ball. The guides start from its position, so it goes back
    // to its first spot.
    if (table->cueBall().inHand())
        table->placeCueBall(spot.x, spot.y);
    view.step();
    findShot(*table, view, false);
    saveAfter(300, "shortGuide");
    table->guider().setGuideAim();
    findShot(*table, view, false);
    saveAfter(1, "longGuide");
    // This guide is about shots off a cushion, so from here on the search asks for bank legs.
    table->guider().setGuideUnSnooker();
    findShot(*table, view, true);
    saveAfter(1, "bankGuide");
    table->guider().enableSuperme(true);
    findShot(*table, view, true);
    saveAfter(1, "fullGuide");
}

QImage allTables()
{
    constexpr int columns = 4;
    constexpr QSize cell(480, 266);
    // Seven rows of four hold 28 tables, enough for fourteen designs in each of the two families.
    // More designs need more rows, or the last tables would fall outside the picture.
    QImage sheet(columns * cell.width(), 7 * cell.height(), QImage::Format_RGB32);
    sheet.fill(palette::panelBottom);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int place = 0; place < 2 * tableThemeCount; ++place) {
        const bool snooker = place < tableThemeCount;
        painter.resetTransform();
        // Moves to the middle of the cell, hence the halves. Place 5 is column 1, row 1, with its
        // middle at x 720 and y 399.
        painter.translate((place % columns + 0.5) * cell.width(), (place / columns + 0.5) * cell.height());
        painter.scale(0.45, 0.45);
        // Snooker takes the first half of the places and pool the second; the remainder starts the
        // designs again at 0 for pool.
        drawTable(painter, tableShape(snooker ? SimType::Snooker : SimType::Pool8),
                  tableDesign(snooker ? ClothFamily::Snooker : ClothFamily::Pool, place % tableThemeCount));
    }
    return sheet;
}

} // namespace

void table(const Tour& tour)
{
    for (const SimType type : {SimType::Snooker, SimType::Pool8, SimType::Pool9})
        playBreak(tour, type);
    tour.save(allTables(), "AllTables");
}

} // namespace brix::tour
