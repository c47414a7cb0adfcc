#pragma once

#include "profile/PlayerData.h"
#include "ui/screen/VersusScreen.h"

namespace brix {

struct ObjectMessage;

/// Whether `me` breaks against `opponent` in the room of that name. Both players come to the same answer.
bool breaksFirst(const PlayerData& me, const PlayerData& opponent, const QString& roomName);

/// Matchmaking: finds the opponent, swaps records with them and takes the stake. When the connection is
/// lost, a robot borrows a stored player's profile.
class MatchLoader final : public VersusScreen {
public:
    /// `meFirst` is for the player who has invited a friend, and who breaks.
    MatchLoader(Services& services, SimType game, PvpMode mode, bool meFirst);

private:
    enum class Step { SlidingIn, Searching, FetchingRobot, Starting };

    void search();
    void checkRoom();
    void onMessage(const ObjectMessage& message);
    void fetchRobot();
    void meet(const PlayerData& opponent);
    void startIfAgreed();
    void start(bool meBreak);

    Step m_step = Step::SlidingIn;
    bool m_meFirst;
    bool m_sentPreGame = false;
    std::optional<PlayerData> m_opponent;
};

} // namespace brix
