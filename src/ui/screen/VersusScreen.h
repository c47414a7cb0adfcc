#pragma once

#include "catalog/PvpMode.h"
#include "ui/frame/ViewState.h"

namespace brix {

class Label;
class PanelExit;
class PlayerCard;

/// What the screens before and after an online match share: the room's name over the two players' cards.
class VersusScreen : public ViewState {
protected:
    static constexpr double middle = 568;
    static constexpr double cardsY = 290;
    /// From the middle to each card, once the two face each other.
    static constexpr double cardDistance = 270;

    VersusScreen(Services& services, SimType game, PvpMode mode);

    /// Stops listening to the game server, slides away and runs `next`. Only the first call counts.
    void leave(Callback next);
    /// The screen is about to slide away.
    virtual void onLeaving() {}
    /// Logs out and leaves for the main menu.
    void exitToMainMenu();

    const SimType m_game;
    const PvpMode m_mode;
    /// The room's name, and the game under it.
    Label& m_title;
    Label& m_subtitle;
    PlayerCard& m_me;
    PlayerCard& m_op;
    Clip& m_vs;
    QPointer<PanelExit> m_exit;
    /// Holds the stake animation, which must not go on once the screen is leaving.
    Clip& m_stakes = add<Clip>({});
};

} // namespace brix
