#pragma once

#include "driver/Cueist.h"
#include "play/match/BasePvpGame.h"

namespace brix::test {

/// One whole game with somebody to play it.
struct Member {
    explicit Member(const GameSetup& setup);

    /// From the main menu, through the room's card.
    void enter(SimType type, PvpMode mode);
    /// The online match on screen; null for none.
    BasePvpGame* match() const { return dynamic_cast<BasePvpGame*>(cueist.session()); }
    ISimulator& table() const { return cueist.session()->getSimulator(); }

    Game game;
    Cueist cueist;
};

/// A player of a level that `mode` lets in, with plenty of coins.
GameSetup memberSetup(const QString& name, PvpMode mode, std::shared_ptr<TestServer> server,
                      std::uint64_t seed = 1);

/// Two whole games on one server.
struct Club {
    static constexpr int startingCoins = 200'000;

    explicit Club(PvpMode mode = PvpMode::Regular, std::uint64_t seed = 1);
    Club(const GameSetup& annSetup, const GameSetup& bobSetup);

    /// Brings both to the first shot, by quick match or by invitation. Ann breaks.
    void startMatch(SimType type);
    /// Takes both to the friends' lobby, with Bob on Ann's list.
    void meetInLobby(SimType type);
    /// Both play until `done`.
    void playUntil(const std::function<bool()>& done, double maxSeconds = 7200);
    void waitForFirstShot();

    PvpMode mode;
    std::shared_ptr<TestServer> server = std::make_shared<TestServer>();
    Member ann;
    Member bob;
};

/// The balls, the ball on, the turn and the score, with the local player first if `mine`.
/// Two tables that agree give the same text.
std::string describeMatch(const ISimulator& table, const PvpStats& stats, bool mine);

} // namespace brix::test
