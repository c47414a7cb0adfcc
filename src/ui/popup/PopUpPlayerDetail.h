#pragma once

#include "profile/PlayerData.h"
#include "ui/widget/Dialog.h"

namespace brix {

/// The card of any player. At most one is open.
class PopUpPlayerDetail final : public Dialog {
public:
    /// Opens the card, or fills the open one with this player.
    static void show(Services& services, const PlayerData& player);
    /// Takes the open card away at once, if there is one.
    static void deleteMe(Services& services);

    PopUpPlayerDetail(Services& services, PlayerData player);

private:
    static PopUpPlayerDetail* openCard(Services& services);

    void fill();
    void addFriendship();
    void showStatistics(SimType game);

    PlayerData m_player;
    Clip& m_identity = add<Clip>("player");
    Clip& m_statistics = add<Clip>("d");
};

} // namespace brix
