#pragma once

#include "engine/sim/SimType.h"
#include "online/client/Values.h"
#include "ui/screen/PagedScreen.h"

namespace brix {

class Dialog;

/// The lobby for matches between friends: who is there, inviting them, and being invited.
class FriendsView final : public PagedScreen {
public:
    FriendsView(Services& services, SimType game);

    void deleteMe() override;

private:
    void onMouseDown(const PointerEvent&) override;
    void close() override;
    QPoint cellOf(int place) const override;
    void playPageSound() override {}
    void showBuddies();
    Clip& addCard(Clip& page, int index) override;

    void invite(const QString& playerId);
    void backToLobby();
    bool isEngaged() const;
    void onInvitation(const GameInvitation& invitation);
    void onRoomJoined(const OnlineRoom& room);
    void onRoomRefused(const QString& reason);
    void onConnectionLost();
    void startMatch(bool meFirst);

    SimType m_game;
    Clip& m_infoNofriend;
    std::vector<OnlineBuddy> m_listed;
    /// Why a room has been asked for.
    enum class Errand { None, Inviting, Joining } m_errand = Errand::None;
    /// Set while an invitation of the player's own is under way.
    std::optional<QString> m_invitee;
    QPointer<Dialog> m_dialog;
};

} // namespace brix
