#pragma once

#include "catalog/PvpMode.h"
#include "driver/Game.h"

// Short cuts to the screens around an online match. The game is always 8-ball.

namespace brix::test {

/// Leaves the main menu for the friends' lobby.
void enterLobby(Game& game);
/// Another whole game on `server`, in the lobby and on the list of `host`, who must be connected.
std::unique_ptr<Game> addFriend(Game& host, std::shared_ptr<TestServer> server, const QString& name);

/// Puts two games that are on the main menu into one room, as a match leaves them.
void shareARoom(Game& first, Game& second);
/// Leaves the main menu for the result of a match against the player with that record.
void showResult(Game& game, PvpMode mode, const Json& opponent, bool won);

} // namespace brix::test
