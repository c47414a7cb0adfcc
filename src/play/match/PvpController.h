#pragma once

#include "engine/robot/RobotBase.h"
#include "play/match/Recorder.h"

#include <QObject>

namespace brix {

class IChatHandler;
class PvpStats;
struct ObjectMessage;

/// The action channel of an online match. It sends what the local player does, queues what the opponent
/// does and records both. When the opponent is gone, or was never there, a robot feeds the same queue.
class PvpController final : public QObject, public IActionReceiver {
    Q_OBJECT

public:
    /// Whether a person is in the room to play against.
    static bool hasOpponent(Services& services);

    PvpController(Services& services, const ISimulator& table, const PvpStats& stats);

    bool withRobot() const { return m_robot != nullptr; }
    Recorder& recorder() { return m_recorder; }
    /// While there is none to show whose sound it is, the opponent's chat clips are ignored.
    void setChatHandler(IChatHandler* handler) { m_chatHandler = handler; }

    /// Each of these does nothing on the opponent's turn, when the table only echoes their actions.
    void send(const SimAction& action);
    void sendAimPoint();
    void sendTurn(bool timeUp);

    /// One frame. On the opponent's turn it gives their next action, once the balls are still.
    std::optional<SimAction> update();
    void input(const SimAction& action) override;
    /// The opponent's visit has ended, so the next thing from their side has to be the turn.
    void expectTurn() { m_turnIsDue = true; }
    /// The opponent has sent something that no honest player could: a robot plays on.
    void distrustOpponent();
    /// Leaves the game server.
    void meQuit();

signals:
    /// iOS alone: the application has gone to the background, or come back.
    void suspended(bool suspended);

private:
    void listen();
    void onMessage(const ObjectMessage& message);
    void onDeparture();
    void bringRobot();
    void driveRobot();
    qint64 now() const;

    Services& m_services;
    const ISimulator& m_table;
    const PvpStats& m_stats;
    Recorder m_recorder;
    std::unique_ptr<RobotBase> m_robot;
    IChatHandler* m_chatHandler = nullptr;

    struct Queued {
        SimAction action;
        bool fromPeer;
    };
    std::deque<Queued> m_queue;
    bool m_turnIsDue = false;
    qint64 m_opponentActiveAt = now();
    int m_aimingFrames = 0;
    std::optional<Vec2> m_sentAimPoint;
};

} // namespace brix
