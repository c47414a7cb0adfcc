/*
 * Carries actions between the local table and whoever plays the other side. Local actions are
 * recorded and, while no robot plays, sent out; incoming ones wait in a queue that `update`
 * empties one per call on the opponent's turn. Departure, long silence or an unplayable action
 * brings in a robot, which feeds that same queue, so the caller of `update` need not know who is
 * playing.
 */
#include "play/match/PvpController.h"

#include "online/Online.h"
#include "play/hud/IChatHandler.h"
#include "play/match/PeerActions.h"
#include "play/match/PvpStats.h"
#include "profile/Profile.h"
#include "sdk/Moth.h"
#include "sound/SoundManager.h"

namespace brix {
namespace {

using enum SimAction::Code;

constexpr qint64 silenceLimitMs = 60'000;
constexpr int framesBetweenAimPoints = 30;
/// Minutes of honest play.
constexpr std::size_t longestQueue = 512;

} // namespace

bool PvpController::hasOpponent(Services& services)
{
    const SFSController& multiplayer = services.online.multiplayer;
    return multiplayer.isConnected() && multiplayer.currentRoom() &&
           multiplayer.currentRoom()->userCount >= 2;
}

PvpController::PvpController(Services& services, const ISimulator& table, const PvpStats& stats)
    : m_services(services)
    , m_table(table)
    , m_stats(stats)
    , m_recorder(services, table.simType())
{
    if (hasOpponent(services))
        listen();
    else
        bringRobot();

    if (!services.moth.IsIOS())
        return;
    const Lifecycle* lifecycle = &services.platform.lifecycle;
    connect(lifecycle, &Lifecycle::deactivated, this, [this] { emit suspended(true); });
    connect(lifecycle, &Lifecycle::activated, this, [this] {
        emit suspended(false);
        // Departures are ignored while iOS has the application in the background, so the room is
        // checked again on return.
        if (!hasOpponent(m_services))
            bringRobot();
    });
}

qint64 PvpController::now() const
{
    return m_services.platform.clock.runTime();
}

void PvpController::listen()
{
    SFSController& multiplayer = m_services.online.multiplayer;
    multiplayer.activeTimer().start();
    connect(&multiplayer, &SFSController::objectMessage, this, &PvpController::onMessage);
    connect(&multiplayer, &SFSController::userExitRoom, this, &PvpController::onDeparture);
    connect(&multiplayer, &SFSController::connectionLost, this, &PvpController::onDeparture);
}

void PvpController::meQuit()
{
    // Signals are cut before logging out, so that the logout cannot come back here as the
    // opponent's departure.
    m_services.online.multiplayer.disconnect(this);
    m_services.online.multiplayer.logOut();
}

void PvpController::send(const SimAction& action)
{
    // Also makes a late call harmless: once the turn has passed, nothing more is recorded or sent
    // as the local player's.
    if (!m_stats.myTurn())
        return;
    m_recorder.write(action, true, m_table.state().colorRequired);
    if (!m_robot)
        m_services.online.multiplayer.sendData(toActionText(action));
}

void PvpController::sendAimPoint()
{
    const Vec2 point = m_table.crossHair();
    // The remembered point changes only on the local turn, because the left side is tested first.
    // It starts empty, so the first point always differs and is sent.
    if (m_stats.myTurn() && std::exchange(m_sentAimPoint, point) != point)
        send(SimAction::withNumbers(CrossPos, point.x, point.y));
}

void PvpController::sendTurn(bool timeUp)
{
    m_queue.clear();
    // The silence limit counts from the handover; otherwise a long visit by the local player would
    // be held against the opponent.
    m_opponentActiveAt = now();
    send({Turning, timeUp ? std::string(timeUpWord) : ""});
}

void PvpController::input(const SimAction& action)
{
    // Marked as not from the peer, so `update` does not check it for playability.
    m_queue.push_back({action, false});
}

void PvpController::onMessage(const ObjectMessage& message)
{
    const bool listens = m_services.profile.setting.vchat();
    const auto fallSilent = [this] {
        if (m_chatHandler)
            m_chatHandler->onOpSilent();
    };
    if (const auto action = parseActionText(message.action)) {
        m_opponentActiveAt = now();
        m_queue.push_back({*action, true});
        // Actions pile up while the balls roll or the local player is in turn, so the queue needs
        // a bound: the 513th waiting action ends the trust.
        if (m_queue.size() > longestQueue)
            distrustOpponent();
    } else if (listens && m_chatHandler && message.action.startsWith("VCHAT;")) {
        m_chatHandler->onOpSpeaking();
        m_services.sound.playVChat(message.action.section(';', 1, 1), this, fallSilent);
    } else if (listens && message.action.isEmpty() && !message.voice.isEmpty()) {
        if (m_chatHandler)
            m_chatHandler->onOpSpeaking();
        m_services.sound.playVoice(message.voice, this, fallSilent);
    }
}

std::optional<SimAction> PvpController::update()
{
    if (m_stats.myTurn()) {
        // Sends on the 31st aiming frame, then starts counting again.
        if (m_table.state().isUpdateCrossHair() && ++m_aimingFrames > framesBetweenAimPoints) {
            m_aimingFrames = 0;
            sendAimPoint();
        }
        return std::nullopt;
    }

    // Silence matters only once everything received has been played.
    if (m_queue.empty() && now() - m_opponentActiveAt > silenceLimitMs)
        bringRobot();
    if (m_table.state().isInturn())
        return std::nullopt;
    if (m_robot && m_queue.empty())
        driveRobot();
    if (m_queue.empty())
        return std::nullopt;

    const auto [action, fromPeer] = m_queue.front();
    m_queue.pop_front();
    // With the turn due, a strike or a placed ball would extend a visit that is over. Other
    // actions still pass through to the playability check.
    const bool playsOutOfTurn = m_turnIsDue && (action.t == Strike || action.t == PlaceBall);
    if (fromPeer && (playsOutOfTurn || !isPlayable(action, m_table))) {
        distrustOpponent();
        return std::nullopt;
    }
    if (action.t == Turning)
        m_turnIsDue = false;
    return action;
}

void PvpController::distrustOpponent()
{
    // Whatever is still queued comes from the same distrusted source, so it is dropped before the
    // robot takes over.
    m_queue.clear();
    bringRobot();
}

void PvpController::onDeparture()
{
    if (!m_services.moth.IsIOS() || m_services.platform.lifecycle.isActive())
        bringRobot();
}

// What the opponent sent before leaving is still played first: it may be their last time-up.
void PvpController::bringRobot()
{
    // Several triggers can fire for one departure; the first robot stays.
    if (m_robot)
        return;
    meQuit();
    m_robot = makeRobot(m_table, *this, [&random = m_services.platform.random] { return random.real(); });
}

/// Does whatever the opponent's side owes, from whichever state the table was left in.
void PvpController::driveRobot()
{
    // The order matters: a judged shot is settled first, then the turn passes, and only otherwise
    // does the robot play. `update` comes here with an empty queue, so each step is consumed
    // before the next is chosen.
    if (m_table.state().isTurnOver()) {
        input({Adjust, m_table.activeBallsDesc(), m_table.pottedBallsDesc()});
    } else if (m_turnIsDue) {
        input({Turning});
    } else {
        m_robot->startAction();
        m_robot->update();
    }
}

} // namespace brix
