/*
 * Plays real matches with a robot on both the phone and tablet layouts and saves the moments worth
 * seeing. `playDownTo` enters a match and thins out the table, `playUntil` keeps the robot moving
 * until a condition holds, and each walk then lets game time pass to reach its picture. The
 * nine-ball walk finishes its match, because the replay it opens afterwards is the one that match
 * has left.
 */
#include "Chapters.h"
#include "driver/Club.h"
#include "play/hud/PvpHud.h"
#include "play/replay/Player.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/PvpMatchEnd.h"

namespace brix::tour {
namespace {

using test::Club;
using test::Member;

constexpr double longestMatchSeconds = 3600;

GameSetup regular(const Tour& tour)
{
    return tour.player({{"coin", Club::startingCoins}, {"level", 60}});
}

void playUntil(Member& player, const std::function<bool()>& done)
{
    // The robot acts only when it is stepped, so the step is put into the condition that
    // `runUntil` keeps asking. Waiting on the game alone leaves the robot idle.
    const auto stepped = [&] {
        player.cueist.step();
        return done();
    };
    player.game.runUntil(stepped, longestMatchSeconds);
}

/// Plays the robot until the table is down to that many balls and it is the player's shot.
void playDownTo(Member& player, SimType type, std::size_t balls)
{
    player.enter(type, PvpMode::Regular);
    player.game.runUntil([&] { return player.cueist.isMyTurn(); });
    // A match that has gone also ends the wait, as `match()` must be asked before `table()`.
    // Waiting for the player's turn means the picture is not taken in the middle of a shot.
    playUntil(player, [&] {
        return !player.match() || (player.cueist.isMyTurn() && player.table().allBalls().size() <= balls);
    });
}

void snooker(const Tour& tour)
{
    Member player(regular(tour));
    Game& game = player.game;
    playDownTo(player, SimType::Snooker, 20);
    tour.save(game.runSeconds(8), "BasePvpGame-snooker");
    // Nobody steps the robot here, so the player lets the turn go by without a shot until it
    // passes on.
    game.runUntil([&] { return !player.cueist.isMyTurn(); });
    game.find<PvpHud>()->onOpSpeaking();
    tour.save(game.runSeconds(1), "BasePvpGame-time-up");
    tour.save(game.tap("btnQuit").settle(), "BasePvpGame-quit");
}

void crowdedTablet(const Tour& tour)
{
    GameSetup setup = regular(tour);
    setup.record["vip"] = {1};
    setup.name = "Maximilian Wolfgang!";
    setup.device.manufacturer = "Android";
    setup.screen = {1024, 768};
    Member player(setup);
    playDownTo(player, SimType::Pool8, 12);
    tour.save(player.game.runSeconds(26), "BasePvpGame-pool8-tablet");
}

void nineBallAndItsReplay(const Tour& tour)
{
    Member player(regular(tour));
    Game& game = player.game;
    playDownTo(player, SimType::Pool9, 7);
    tour.save(game.runSeconds(4), "BasePvpGame-pool9");
    // The end can be seen either as a finished match state or as no match at all, and the null
    // check has to come first.
    playUntil(player, [&] { return !player.match() || player.match()->matchState().isMatchOver(); });
    tour.save(game.runSeconds(1), "BasePvpGame-over");

    game.waitFor<PvpMatchEnd>();
    game.runUntil([&] { return game.has("PanelExit"); }).runSeconds(1).tap("PanelExit.btnBack");
    game.waitFor<MainMenu>();
    game.settle().tap("a4").settle().tap("m1.playBtn").waitFor<Player>();
    tour.save(game.runSeconds(25), "Player");
    // A replay may run as long as the match did, so it gets the same limit. The first popup to
    // appear marks its end.
    game.runUntil([&] { return game.services().view.topPopUp() != nullptr; }, longestMatchSeconds);
    tour.save(game.settle(), "PopReplayOver");
}

} // namespace

void match(const Tour& tour)
{
    snooker(tour);
    crowdedTablet(tour);
    nineBallAndItsReplay(tour);
}

} // namespace brix::tour
