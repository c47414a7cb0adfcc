/*
 * Walks through meeting opponents: the search for a match, the friends list with its invitations,
 * and the screens after a match. Each part starts games of its own, and the other players are real
 * second games on the same server setup, driven from here so that the first game has something to
 * show. The steps depend on their order, since a picture shows whatever the taps and waits before
 * it have led to.
 */
#include "Chapters.h"
#include "catalog/Progression.h"
#include "driver/Club.h"
#include "driver/Lobby.h"
#include "ui/popup/EffLevelUp.h"
#include "ui/screen/MatchLoader.h"

namespace brix::tour {
namespace {

constexpr const char* longName = "Maximilian Wolfgang!";

GameSetup veteran(const Tour& tour)
{
    return tour.player({{"coin", test::Club::startingCoins}, {"level", 60}, {"vip", {1}}});
}

void quickMatch(const Tour& tour)
{
    const GameSetup setup = veteran(tour);
    test::Member player(setup);
    Game& game = player.game;
    // Both ways to the server are shut before the player enters, so that the attempt fails and the
    // "info" box comes up. They must be open again before "info.ok" is tapped, or the retry would
    // fail in the same way.
    setup.server->backEndReachable = setup.server->webSocketsAllowed = false;
    player.enter(SimType::Snooker, PvpMode::Regular);
    tour.save(game.runUntil([&] { return game.has("info"); }).settle(), "SFSLoginView-retry");
    setup.server->backEndReachable = setup.server->webSocketsAllowed = true;
    tour.save(game.tap("info.ok"), "SFSLoginView");

    game.waitFor<MatchLoader>();
    tour.save(game.runSeconds(1), "MatchLoader");
    tour.save(game.runUntil([&] { return game.has("coin1"); }).runSeconds(0.5), "MatchLoader-stakes");
    tour.save(game.runUntil([&] { return game.has("cointotal"); }), "MatchLoader-pot");

    // The chat buttons belong to the match itself, so this waits for the player's first turn.
    // "ptt" is held down while its picture is taken and let go only afterwards.
    game.runUntil([&] { return player.cueist.isMyTurn(); }).runSeconds(3);
    tour.save(game.press("ptt").runFrames(), "PanelMicphone");
    tour.save(game.release().tap("vchat").settle(), "PopUpVChat");
}

void friends(const Tour& tour)
{
    const GameSetup setup = veteran(tour);
    Game game(setup);
    test::enterLobby(game);
    tour.save(game, "FriendsView-empty");

    std::vector<std::unique_ptr<Game>> others;
    for (const char* name : {longName, "Oliver", "王小明", "Sofia", "Amara", "Kenji", "Noor", "Ivan", "Zoe"})
        others.push_back(test::addFriend(game, setup.server, name));
    // The third friend is marked busy before the list is saved, so that one picture shows a busy
    // friend among the others.
    others[2]->services().online.multiplayer.setMeBusy(true);
    tour.save(game.settle(), "FriendsView");

    tour.save(game.tap("card1.inviteBtn").settle(), "PopUpInviting");
    others[0]->tap("btnRefuse");
    tour.save(game.settle(), "PopUpInviting-refused");
    game.tap("btnOk");
    // From here the invitation goes the other way. The friend needs the player among its own
    // buddies first, and a second for its list to show the button that it then taps.
    others[0]->services().online.buddies.addBuddy(game.record().playerID());
    others[0]->runSeconds(1).tap("inviteBtn");
    tour.save(game.runSeconds(1), "PopUpInvitaion");
}

void results(const Tour& tour)
{
    const Json rival = {{"v", 2}, {"id", "rival"}, {"name", longName}, {"level", 132}};
    GameSetup setup = veteran(tour);
    // One short of what `levelUpRequire` gives for level 60, the level set by `veteran`, so the
    // win that follows is enough to bring up `EffLevelUp`.
    setup.record["exp"] = levelUpRequire(60) - 1;
    Game winner(setup);
    Game other(test::memberSetup(longName, PvpMode::Hardcore, setup.server));
    test::shareARoom(winner, other);
    test::showResult(winner, PvpMode::Hardcore, rival, true);
    tour.save(winner.runSeconds(1), "PvpMatchEnd");
    // It opens once the screen's pictures are made, which takes more frames on a busy machine.
    winner.waitFor<EffLevelUp>();
    tour.save(winner.runSeconds(1), "EffLevelUp");
    other.services().online.multiplayer.sendData("ready");
    tour.save(winner.tap("EffLevelUp").runSeconds(0.2), "PvpMatchEnd-score");
    tour.save(winner.settle(), "PvpMatchEnd-rematch");

    // Replaces the whole setup, so nothing of the veteran's record, such as the raised "exp",
    // reaches the losing player.
    setup = tour.player({{"coin", 20}, {"level", 30}, {"daily", 3}});
    setup.device.manufacturer = "Android";
    setup.screen = {1024, 768};
    Game loser(setup);
    test::showResult(loser, PvpMode::Regular, rival, false);
    tour.save(loser.runSeconds(9), "PvpMatchEnd-lost-tablet");
}

} // namespace

void lobby(const Tour& tour)
{
    quickMatch(tour);
    friends(tour);
    results(tour);
}

} // namespace brix::tour
