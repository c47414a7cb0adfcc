/*
 * Shows the snooker training twice: the first start with its introduction, played to a result, and
 * a later lesson that is failed on purpose. `playUntilResult` puts a robot in charge, and the
 * function passed to it decides each shot.
 */
#include "Chapters.h"
#include "driver/Cueist.h"
#include "play/training/SnookerTraining.h"
#include "ui/popup/PopUpIntro.h"
#include "ui/screen/TrainingSelector.h"

namespace brix::tour {
namespace {

void playUntilResult(Game& game, const test::Cueist::Chooser& choose)
{
    test::Cueist cueist(game);
    cueist.choose = choose;
    cueist.playUntilResult();
}

void tutorial(const Tour& tour)
{
    Game game(tour.player({{"intro", true}}));
    tour.save(game, "PopUpIntro");
    game.tap("btnNext").waitFor<SnookerTraining>();
    game.waitFor<PopUpIntro>();
    // Follows the pages until "btnNext" closes the popup, so the number of pages need not be known
    // here.
    for (int page = 1; game.has("PopUpIntro"); ++page) {
        tour.save(game.runSeconds(1), "PopUpIntro-" + QString::number(page));
        game.tap("btnNext");
    }
    tour.save(game.runSeconds(1), "SnookerTraining");
    // The fixed seed makes the search choose alike in each run. The shot function refers to this
    // object, so its state carries on from shot to shot.
    Random random(1);
    playUntilResult(game, [&](const ISimulator& table) { return test::searchedShot(table, random); });
    tour.save(game, "SnookerTrainingEnd");
}

void course(const Tour& tour)
{
    Game game(tour.player({{"snooker", {{"tl", 6}}}}));
    tour.save(game.tap("a1").settle().tap("btnHelp").settle(), "PopUpHelp");
    game.tap("PopUpHelp.btnClose").settle().tap("m1").waitFor<TrainingSelector>();
    tour.save(game.settle(), "TrainingSelector");
    game.tap("lvl3").waitFor<SnookerTraining>();
    tour.save(game.settle(), "SnookerTraining-rules");
    playUntilResult(game, test::missedShot);
    tour.save(game, "SnookerTrainingEnd-failed");
}

} // namespace

void training(const Tour& tour)
{
    tutorial(tour);
    course(tour);
}

} // namespace brix::tour
