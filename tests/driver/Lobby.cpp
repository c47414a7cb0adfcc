/*
 * Moves whole games from the main menu to the screens around an online match, through the same
 * services the screens use. Both enterLobby and showResult look the main menu up and delete it, so
 * each needs a game that still shows it.
 */
#include "driver/Lobby.h"

#include "driver/Club.h"
#include "ui/screen/FriendsView.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/PvpMatchEnd.h"

namespace brix::test {

void enterLobby(Game& game)
{
    game.find<MainMenu>()->deleteMe();
    game.services().navigator.showConnecting(SimType::Pool8, PvpMode::Friend, false);
    game.waitFor<FriendsView>();
}

std::unique_ptr<Game> addFriend(Game& host, std::shared_ptr<TestServer> server, const QString& name)
{
    BuddyManager& buddies = host.services().online.buddies;
    GameSetup setup = memberSetup(name, PvpMode::Friend, std::move(server));
    // The address is built from the host's present list length, so friends added one after another
    // differ: with two on the list the next is FRIEND-2.
    setup.device.address = "FRIEND-" + QString::number(buddies.buddiesAmount());
    auto other = std::make_unique<Game>(setup);
    enterLobby(*other);
    buddies.addBuddy(setup.device.address);
    host.runUntil([&] { return buddies.isMyFriend(setup.device.address); }, 1);
    return other;
}

void shareARoom(Game& first, Game& second)
{
    // The first game connects and asks for a match before the second even connects. The half
    // seconds let each step take effect before the next one.
    for (Game* game : {&first, &second}) {
        Online& online = game->services().online;
        online.multiplayer.connect(online.backEnd.gameServer(), "pool82");
        game->runSeconds(0.5);
        online.multiplayer.requestQuickMatch();
        game->runSeconds(0.5);
    }
}

void showResult(Game& game, PvpMode mode, const Json& opponent, bool won)
{
    Services& all = game.services();
    game.find<MainMenu>()->deleteMe();
    all.open<PvpMatchEnd>(IMatchResult{.gameType = SimType::Pool8,
                                       .pvpMode = mode,
                                       .me = all.profile.me(),
                                       .op = PlayerData::fromObject(opponent, all.moth),
                                       .meWin = won},
                          false);
}

} // namespace brix::test
