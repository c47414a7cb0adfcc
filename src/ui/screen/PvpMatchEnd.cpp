/*
 * Closes a versus match: settles the rewards, plays them out and arranges a rematch. The
 * constructor settles first; then animate(), showGains() and showButtons() follow one another
 * through the ends of their tweens. Meanwhile the connection's signals record whether the opponent
 * is ready or gone. A rematch needs both m_meReady and m_opponentReady, and startIfBothReady() is
 * called from either side, so it doesn't matter who is first.
 */
#include "ui/screen/PvpMatchEnd.h"

#include "art/Button.h"
#include "art/Label.h"
#include "catalog/Localization.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/MatchStartAnimation.h"
#include "ui/panel/PanelExit.h"
#include "ui/panel/PanelNotify.h"
#include "ui/panel/PanelTreasure.h"
#include "ui/panel/PlayerCard.h"
#include "ui/popup/EffLevelUp.h"
#include "ui/popup/PopUpGiftBox.h"

namespace brix {
namespace {

constexpr double potY = 510;
constexpr double beneathCardsY = 446;
// Both sent and compared, so the two devices must use the same text.
constexpr auto readyText = "ready";
/// Of the exit button's corner, in the frame's pixels.
constexpr double exitButtonRight = 81;
constexpr double lanePadding = 12;
/// Of the level-up card's size, so that it fits between the players' cards.
constexpr double levelUpShare = 0.72;

} // namespace

// The base class reads the game and mode before m_result takes the contents of `result`; after
// that move the constructor must use m_result. A lost connection counts as a robot, since no
// rematch can be arranged without one.
PvpMatchEnd::PvpMatchEnd(Services& services, IMatchResult result, bool robotOn)
    : VersusScreen(services, result.gameType, result.pvpMode)
    , m_result(std::move(result))
    , m_robot(robotOn || !services.online.multiplayer.isConnected())
    , m_opInfo(add<Label>("opinfo", Text(), TextStyle{.size = 24, .bold = true, .width = 380, .shadow = true})
                   .at(m_op.x(), beneathCardsY))
    , m_againBtn(add<Button>("againBtn", Text{"Rematch", "再来一局"}, ButtonStyle{.width = 240, .height = 56})
                     .at(middle, 540))
{
    m_me.setPlayer(m_result.me);
    m_op.setPlayer(m_result.op);
    m_againBtn.setVisible(false);
    taps().on(m_againBtn, [this] { again(); });

    if (SFSController& multiplayer = services.online.multiplayer; !m_robot) {
        connect(&multiplayer, &SFSController::userExitRoom, this, &PvpMatchEnd::onOpponentGone);
        connect(&multiplayer, &SFSController::connectionLost, this, &PvpMatchEnd::onOpponentGone);
        connect(&multiplayer, &SFSController::objectMessage, this, [this](const ObjectMessage& message) {
            if (message.action == readyText)
                onOpponentReady();
        });
        // The opponent may have left before the signals were connected, and no signal would then
        // tell of it.
        if (!multiplayer.currentRoom() || multiplayer.currentRoom()->userCount < 2)
            onOpponentGone();
    }
    // Comes before settle(), whose achievements may bring up notices. settle() in turn must come
    // before animate(), which moves the pot created there.
    keepTheTopInSight();
    settle();
    slideInFrom(Qt::BottomEdge).then([this] { animate(); });
}

void PvpMatchEnd::onLeaving()
{
    // The treasure panel is opened through the services and not added to this screen, so it is
    // removed here by hand.
    if (m_treasure)
        m_treasure->deleteMe();
    services().online.multiplayer.activeTimer().stop();
}

void PvpMatchEnd::deleteMe()
{
    services().profile.datas.submitData();
    VersusScreen::deleteMe();
}

void PvpMatchEnd::keepTheTopInSight()
{
    // Notices, of the achievements that the settlement brings, come down between the exit button and the
    // room's name.
    const double titleLeft = middle - std::max(m_title.textWidth(), m_subtitle.textWidth() + 32) / 2;
    const double scale = services().view.ui_scale();
    // The button's edge is given in frame pixels and needs the scale, while the title's edge gets
    // its own through mapToScene(). At a scale of 1.5 the lane begins at 81 * 1.5 + 12 = 133.5.
    const double left = exitButtonRight * scale + lanePadding;
    const double right = mapToScene(QPointF(titleLeft, 0)).x() - lanePadding;
    services().notify.keepToLane(*this, {left, 0, right - left, 0});
}

void PvpMatchEnd::settle()
{
    const bool won = m_result.meWin;
    // Both players are settled, whichever of them is local: the winner through onMatchWin(), the
    // other through onMatchLost(). The pot shows the winner's coins even when the local player has
    // lost.
    const MatchReward winnings = (won ? m_result.me : m_result.op).onMatchWin(m_result);
    const MatchReward consolation = (won ? m_result.op : m_result.me).onMatchLost(m_result);
    m_myReward = won ? winnings : consolation;
    if (m_mode == PvpMode::Friend)
        services().profile.archs.addArchByValue(ACH_WITHFRIEND, 1);

    m_pot = &addCoinPile(*this, "cointotal", "rewards", winnings.coin, 120);
    m_pot->setPos(middle, potY);
}

void PvpMatchEnd::animate()
{
    SoundManager& sound = services().sound;
    PlayerCard& winner = m_result.meWin ? m_me : m_op;
    if (m_result.meWin)
        sound.playWinSound();
    winner.crown().then([this, &sound, &winner] {
        // The pot sets off once the winner has been crowned. `winner` refers to one of the
        // screen's own cards and not to a local, so it may be used after animate() has returned.
        m_pot->tween(1).delay(0.3).x(winner.x()).onStart([&sound] { sound.playCoinMove(); }).then([this] {
            showGains();
        });
    });
}

void PvpMatchEnd::showGains()
{
    m_pot->tween(0.6).delay(0.3).opacity(0);
    const Text gain = Localization::str_score + "+" + Text::number(m_myReward.score);
    Label& score = add<Label>("ascore", gain,
                              TextStyle{.size = 30, .bold = true, .color = rgb(0x3be28a), .shadow = true})
                       .at(m_me.x(), beneathCardsY + 150);
    score.setOpacity(0);
    // The score rises from 596 to 446, rests for a second and fades on its way up to 196.
    score.tween(0.6).y(beneathCardsY).opacity(1).then([&score] {
        score.tween(0.6).delay(1).y(beneathCardsY - 250).opacity(0);
    });
    if (m_myReward.levelUp) // Between the players' cards.
        services().open<EffLevelUp>(mapToScene(QPointF(middle, cardsY)), levelUpShare);
    // This tween moves nothing and serves as a timer: 2.6 seconds, against the 2.2 that the score
    // takes to appear and vanish.
    tween(0.6).delay(2).then([this] { showButtons(); });
}

void PvpMatchEnd::showButtons()
{
    Services& all = services();
    m_exit = &all.open<PanelExit>(whileAlive(this, [this] { exitToMainMenu(); }));
    // With too few coins for another stake, the player is offered a daily gift while some are left
    // for the day, and the treasure panel after that.
    if (const GlobalDatas& datas = all.profile.datas; datas.coin() < matchCost(m_mode)) {
        if (datas.daily() < GlobalDatas::maxDailyGifts)
            all.open<PopUpGiftBox>(Gift::Daily);
        else
            m_treasure = &all.open<PanelTreasure>();
    }

    if (m_robot) {
        after(3000, [this] { m_opInfo.setText(Localization::str_byebye); });
        return;
    }
    all.online.multiplayer.activeTimer().start();
    // The opponent may have left during the animation, and a rematch button would then wait for
    // nobody.
    m_againBtn.setVisible(!m_opponentGone);
}

void PvpMatchEnd::again()
{
    // The button stays when the coins don't suffice, so it can be pressed again once the player
    // has more.
    if (services().profile.datas.coin() < matchCost(m_mode))
        return;
    // Hidden before sending, so that the opponent is told once.
    m_againBtn.setVisible(false);
    services().online.multiplayer.sendData(readyText);
    m_meReady = true;
    startIfBothReady();
}

void PvpMatchEnd::onOpponentReady()
{
    // A repeated message changes nothing, so the ring sounds once and the rematch can't be started
    // twice from here.
    if (std::exchange(m_opponentReady, true))
        return;
    m_opInfo.setText(Localization::str_playagain);
    services().sound.playTurnRing();
    startIfBothReady();
}

void PvpMatchEnd::onOpponentGone()
{
    // May run more than once, from the constructor and from either signal; each run leaves the
    // same state.
    m_opponentGone = true;
    m_againBtn.setVisible(false);
    m_opInfo.setText(Localization::str_byebye);
}

void PvpMatchEnd::startIfBothReady()
{
    if (!m_meReady || !m_opponentReady)
        return;
    // From here the opponent's messages or departure no longer reach this screen, which would
    // otherwise change its texts during the animation.
    services().online.multiplayer.disconnect(this);
    m_stakes.add<MatchStartAnimation>({}, services(), matchCost(m_mode), [this] {
        // The break changes sides with each rematch: whoever broke in the last match doesn't break
        // in the next.
        leave([this] { services().navigator.startMatch(m_game, m_mode, m_result.op, !m_result.meBreak); });
    });
}

} // namespace brix
