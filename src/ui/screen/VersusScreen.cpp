#include "ui/screen/VersusScreen.h"

#include "art/Label.h"
#include "online/Online.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/panel/PanelExit.h"
#include "ui/panel/PlayerCard.h"
#include "ui/popup/PopUpPlayerDetail.h"
#include "ui/screen/MenuCards.h"
#include "ui/widget/PlayerParts.h"

namespace brix {

VersusScreen::VersusScreen(Services& services, SimType game, PvpMode mode)
    : ViewState(services)
    , m_game(game)
    , m_mode(mode)
    , m_title(add<Label>("title", nameOf(mode),
                         TextStyle{.size = 34, .bold = true, .color = palette::brass, .shadow = true})
                  .at(middle, 50))
    , m_subtitle(add<Label>("mt", nameOf(game), TextStyle{.size = 20}).at(middle + 16, 94))
    , m_me(add<PlayerCard>("me", services).at(middle - cardDistance, cardsY))
    , m_op(add<PlayerCard>("op", services).at(middle + cardDistance, cardsY))
    , m_vs(
          add<Label>("vs", "VS", TextStyle{.size = 72, .bold = true, .color = palette::brass, .shadow = true})
              .at(middle, cardsY))
{
    addGameBall(*this, game, 12).setPos(middle - 4 - m_subtitle.textWidth() / 2, 94);
}

void VersusScreen::leave(Callback next)
{
    if (std::exchange(deleted, true))
        return;
    PopUpPlayerDetail::deleteMe(services());
    services().online.multiplayer.disconnect(this);
    services().sound.stopSearchingSound();
    for (Clip* animation : m_stakes.parts())
        animation->remove();
    if (m_exit)
        m_exit->deleteMe();
    onLeaving();
    slideOutBelow(std::move(next));
}

void VersusScreen::exitToMainMenu()
{
    if (deleted)
        return;
    leave([&all = services()] {
        all.navigator.showMainMenu();
        all.sound.setMusicIngame(false);
    });
    services().online.multiplayer.logOut();
}

} // namespace brix
