/*
 * Drives two whole games on one server from the main menu into a match and through it. Each member
 * pairs a game with a cueist that plays it, and the club brings both to the first shot before they
 * play in turn. Waiting on Ann's game moves Bob's too, because frames are run by the server they
 * share.
 */
#include "driver/Club.h"

#include "engine/sim/BallStateText.h"
#include "ui/screen/FriendsView.h"
#include "ui/screen/MatchLoader.h"

namespace brix::test {

Member::Member(const GameSetup& setup)
    : game(setup)
    , cueist(game, setup.device.seed)
{}

void Member::enter(SimType type, PvpMode mode)
{
    if (game.services().memory.menuTab != static_cast<int>(type))
        game.tap("a" + QString::number(static_cast<int>(type) + 1)).settle();
    const QString card = "m" + QString::number(toNumber(mode) + 1);
    // A card outside the view cannot be hit at its own centre, so the wheel turns until it can, in
    // the direction given by the side on which the card lies.
    while (!game.part(card).hit(game.centreOf(card)))
        game.wheel({500, 400}, game.centreOf(card).x() > 0 ? -1 : 1);
    game.tap(card);
}

GameSetup memberSetup(const QString& name, PvpMode mode, std::shared_ptr<TestServer> server,
                      std::uint64_t seed)
{
    return {.device = {.address = "DEVICE-" + name, .seed = seed},
            .record = {{"coin", Club::startingCoins}, {"level", mode == PvpMode::Novice ? 10 : 60}},
            .name = name,
            .server = std::move(server)};
}

// The server is declared before both members, so its default initialiser has run by the time they
// take it. Seeds never coincide: 1 gives 2 and 3, 2 gives 4 and 5.
Club::Club(PvpMode mode, std::uint64_t seed)
    : mode(mode)
    , ann(memberSetup("Ann", mode, server, 2 * seed))
    , bob(memberSetup("Bob", mode, server, 2 * seed + 1))
{}

// Bob's setup must carry the same server as Ann's, or the two cannot meet.
Club::Club(const GameSetup& annSetup, const GameSetup& bobSetup)
    : mode(PvpMode::Regular)
    , server(annSetup.server)
    , ann(annSetup)
    , bob(bobSetup)
{}

void Club::meetInLobby(SimType type)
{
    for (Member* member : {&bob, &ann}) {
        member->enter(type, PvpMode::Friend);
        member->game.waitFor<FriendsView>();
    }
    ann.game.services().online.buddies.addBuddy(bob.game.record().playerID());
    ann.game.runUntil([this] { return ann.game.has("inviteBtn"); });
}

void Club::startMatch(SimType type)
{
    if (mode == PvpMode::Friend) {
        meetInLobby(type);
        ann.game.tap("inviteBtn").runUntil([this] { return bob.game.has("btnAccept"); });
        bob.game.runSeconds(0.5).tap("btnAccept");
    } else {
        ann.enter(type, mode);
        ann.game.waitFor<MatchLoader>();
        // Bob enters only once Ann has a room, so she is the one already waiting there.
        ann.game.runUntil(
            [this] { return ann.game.services().online.multiplayer.currentRoom().has_value(); });
        bob.enter(type, mode);
    }
    waitForFirstShot();
}

void Club::waitForFirstShot()
{
    const auto isRunning = [](const Member& member) {
        return member.match() && member.match()->matchState().isMatchRunning();
    };
    ann.game.runUntil([&] { return isRunning(ann) && isRunning(bob); });
}

void Club::playUntil(const std::function<bool()>& done, double maxSeconds)
{
    // Both cueists act before each check of `done`, and a frame follows only if it is false.
    ann.game.runUntil(
        [&] {
            ann.cueist.step();
            bob.cueist.step();
            return done();
        },
        maxSeconds);
}

std::string describeMatch(const ISimulator& table, const PvpStats& stats, bool mine)
{
    // Comparing with `mine` makes both sides agree: on Ann's turn, her table with true and Bob's
    // with false both say "first to play".
    std::string text = writeActiveBalls(table.allBalls()) + " on " +
                       std::string(toWord(table.state().colorRequired)) +
                       (stats.myTurn() == mine ? ", first to play" : ", second to play");
    if (const auto* snooker = dynamic_cast<const SnookerPvpStats*>(&stats))
        text += ", " + std::to_string(snooker->side(mine).score) + ':' +
                std::to_string(snooker->side(!mine).score);
    if (const auto* pool = dynamic_cast<const PoolStats*>(&stats))
        text += ", first has " + std::string(toWord(pool->group(mine)));
    return text;
}

} // namespace brix::test
