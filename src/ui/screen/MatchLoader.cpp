/*
 * Pairs the player with an opponent and passes both to the navigator for a match. Control follows
 * m_step: the cards slide in, search() requests a quick match or polls a friend's room, and
 * startIfAgreed() waits until our record has gone out and the opponent's has come in, in either
 * order. Without a connection, or after an unreadable record, fetchRobot() takes a stored player's
 * record instead. Both ways lead to start(), which plays the opening and then leaves this screen.
 */
#include "ui/screen/MatchLoader.h"

#include "online/Online.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/panel/MatchStartAnimation.h"
#include "ui/panel/PanelExit.h"
#include "ui/panel/PlayerCard.h"

namespace brix {
namespace {

/// From the middle to each card while the opponent is being looked for.
constexpr double searchDistance = 150;
constexpr double offScreen = 800;

} // namespace

bool breaksFirst(const PlayerData& me, const PlayerData& opponent, const QString& roomName)
{
    // Tuples compare from left to right, so a later value counts only when the earlier ones are
    // equal. If neither player made the room, level 12 breaks against level 9 however many coins
    // the other has won.
    const auto precedence = [&](const PlayerData& player) {
        const bool madeTheRoom = isRoomOf(roomName, player.id());
        const double loginDay = numberOf(memberOf(player.dat(), "prevLogin")).value_or(0);
        return std::tuple(madeTheRoom, player.level(), player.coinWon(), loginDay);
    };
    // The two devices call this with the players swapped. On a full tie the smaller id decides, so
    // that one device gets true and the other false as long as the ids differ.
    return precedence(me) == precedence(opponent) ? me.id() < opponent.id()
                                                  : precedence(me) > precedence(opponent);
}

MatchLoader::MatchLoader(Services& services, SimType game, PvpMode mode, bool meFirst)
    : VersusScreen(services, game, mode)
    , m_meFirst(meFirst)
{
    services.sound.setMusicIngame(true);
    m_me.setPlayer(services.profile.me());
    m_vs.setOpacity(0);
    services.online.multiplayer.setMeBusy(true);
    m_exit = &services.open<PanelExit>(whileAlive(this, [this] {
        if (m_step != Step::SlidingIn)
            exitToMainMenu();
    }));

    m_me.setX(middle - offScreen);
    m_op.setX(middle + offScreen);
    m_me.tween(0.5).delay(0.4).x(middle - searchDistance).ease(Ease::BounceOut);
    m_op.tween(0.5).delay(0.4).x(middle + searchDistance).ease(Ease::BounceOut).then([this] { search(); });
    // A friend whose device is quicker may send their record while the cards are still sliding.
    connect(&services.online.multiplayer, &SFSController::objectMessage, this, &MatchLoader::onMessage);
}

void MatchLoader::search()
{
    m_step = Step::Searching;
    SFSController& multiplayer = services().online.multiplayer;
    // A friend's record may have arrived during the slide. meet() has then already stopped the
    // searching sound, and nothing would stop it again if it began now.
    if (!m_opponent)
        services().sound.playSearchingSound();
    if (!multiplayer.isConnected())
        return fetchRobot();

    connect(&multiplayer, &SFSController::connectionLost, this, &MatchLoader::fetchRobot);
    if (m_mode == PvpMode::Friend) {
        // The first look at a friend's room comes after 1.5 seconds; checkRoom() then repeats
        // itself every second.
        after(1500, [this] { checkRoom(); });
        return;
    }
    connect(&multiplayer, &SFSController::roomJoin, this, &MatchLoader::checkRoom);
    connect(&multiplayer, &SFSController::userEnterRoom, this, &MatchLoader::checkRoom);
    connect(&multiplayer, &SFSController::userExitRoom, this, &MatchLoader::checkRoom);
    multiplayer.requestQuickMatch();
}

void MatchLoader::checkRoom()
{
    // This also ends the polling of a friend's room: the timer set at the bottom may fire once
    // more after start(), finds another step and sets no new one.
    if (deleted || m_step != Step::Searching)
        return;
    SFSController& multiplayer = services().online.multiplayer;
    const bool together = multiplayer.currentRoom() && multiplayer.currentRoom()->userCount > 1;
    m_exit->setVisible(!together);
    if (together && !m_sentPreGame)
        multiplayer.sendData("pregame;" + services().profile.me().toBase64());
    // Falls back to false when the player is alone again, so that the next one to enter is sent
    // the record too.
    m_sentPreGame = together;
    startIfAgreed();
    // A friend's room sends no events, and the friend may yet come, or go without a word.
    if (m_mode == PvpMode::Friend)
        after(1000, [this] { checkRoom(); });
}

void MatchLoader::onMessage(const ObjectMessage& message)
{
    const QStringList pieces = message.action.split(';');
    // The comparison relies on the order of Step: messages count while sliding in and searching,
    // not later. Base64 has no semicolon, so a well-formed message gives exactly two pieces.
    if (pieces.size() != 2 || pieces[0] != "pregame" || m_step > Step::Searching)
        return;
    if (const auto opponent = PlayerData::fromBase64(pieces[1], services().moth)) {
        meet(*opponent);
        startIfAgreed();
    } else {
        services().online.multiplayer.logOut();
        fetchRobot();
    }
}

void MatchLoader::fetchRobot()
{
    // The connection can be lost after the match is agreed or while a robot is already on its way;
    // the step keeps such a call from replacing the opponent.
    if (m_step != Step::Searching)
        return;
    m_step = Step::FetchingRobot;
    services().online.backEnd.getRandomPlayer(this, [this](const std::optional<Json>& record) {
        if (deleted)
            return;
        if (!record || !record->is_object())
            return leave([this] { services().navigator.showConnecting(m_game, m_mode, true); });
        meet(PlayerData::fromObject(*record, services().moth));
        start(true);
    });
}

void MatchLoader::meet(const PlayerData& opponent)
{
    m_exit->setVisible(false);
    services().sound.stopSearchingSound();
    services().sound.playMatchFound();
    m_opponent = opponent;
    m_op.setPlayer(opponent);
}

void MatchLoader::startIfAgreed()
{
    const auto& room = services().online.multiplayer.currentRoom();
    // m_sentPreGame is set in checkRoom(), which works only while searching, so a record that
    // arrives early can't start the match before the cards have settled.
    if (m_sentPreGame && m_opponent)
        start(m_meFirst || breaksFirst(services().profile.me(), *m_opponent, room ? room->name : QString()));
}

void MatchLoader::start(bool meBreak)
{
    m_step = Step::Starting;
    // Should the opponent go now, no stranger may take their place: nobody would greet them.
    services().online.multiplayer.unSubscribeAll();
    // Holds meBreak by value, because it runs after the animation, long after start() has
    // returned.
    const auto play = [this, meBreak] {
        leave([this, meBreak] { services().navigator.startMatch(m_game, m_mode, *m_opponent, meBreak); });
    };
    m_me.tween(0.5).delay(2.5).x(middle - cardDistance);
    m_op.tween(0.5).delay(2.5).x(middle + cardDistance);
    m_vs.tween(0.5).delay(2.5).opacity(1).then(
        [this, play] { m_stakes.add<MatchStartAnimation>({}, services(), matchCost(m_mode), play); });
}

} // namespace brix
