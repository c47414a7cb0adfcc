/*
 * Plays a shot as a chain of delayed actions. Starting schedules the first one, each update counts
 * a frame down, and when the wait is over a step sends one action and schedules its successor:
 * aiming leads on to power, and power to a strike or back to aiming. The robots for each game
 * supply only the point to aim at, with the help of the pocket points and path tests kept here.
 */
#include "engine/robot/RobotBase.h"

#include "engine/robot/RobotPool.h"
#include "engine/robot/RobotSnooker.h"

namespace brix {

using enum SimAction::Code;

RobotBase::RobotBase(const ISimulator& table, IActionReceiver& receiver, Chance chance)
    : m_table(table)
    , m_chance(std::move(chance))
    , m_receiver(receiver)
{
    const double offset = table.ballRadius() * (table.simType() == SimType::Snooker ? 2 : 3);
    // Pulls a pocket towards the middle of the table on each axis, but leaves a coordinate of 0
    // alone. With a ball radius of 10 at pool, -400 becomes -370.
    const auto inwards = [offset](double at) { return at == 0 ? 0 : at - std::copysign(offset, at); };
    std::ranges::transform(table.geometry().pockets, m_pocketAims.begin(), [&](const Circle& pocket) {
        return Vec2{inwards(pocket.centre.x), inwards(pocket.centre.y)};
    });
}

void RobotBase::startAction()
{
    if (!inAction())
        schedule(m_table.state().isWaitingPlace() ? PlaceBall : CrossPos, firstLook);
}

void RobotBase::update()
{
    if (inAction() && --m_framesToWait <= 0)
        step();
}

void RobotBase::step()
{
    switch (*m_nextAction) {
    case PlaceBall:
        schedule(CrossPos, thinking);
        send(PlaceBall, toMetres(m_table.getSimBallPlace(m_chance)));
        break;
    case CuePos:
        schedule(CrossPos, thinking);
        send(CuePos, {(m_chance() - 0.5) * 30 + 10, (m_chance() - 0.5) * 30 + 10});
        break;
    case PowerDown:
        // About one time in ten the robot thinks better of it and goes back to aiming.
        schedule(m_chance() > 0.1 ? Strike : CancelPower, reflex);
        m_receiver.input({PowerDown});
        break;
    case CancelPower:
        schedule(CrossPos, reflex);
        m_receiver.input({CancelPower});
        break;
    case Strike: tryStrike(); break;
    default: aim(); break;
    }
}

void RobotBase::aim()
{
    Vec2 point{(m_chance() - 0.5) * 500, (m_chance() - 0.5) * 370};
    const double mood = m_chance();
    // With chances spread evenly from 0 to 1, seven looks in ten aim in earnest and go on to
    // power. The rest point at a random spot, then move either the cross-hair again or the spot on
    // the cue ball.
    if (mood < 0.7) {
        point = guideCrossHairPos().value_or(point);
        schedule(PowerDown, thinking);
    } else {
        schedule(mood > 0.85 ? CrossPos : CuePos, thinking);
    }
    send(CrossPos, point);
}

void RobotBase::tryStrike()
{
    const Cue& cue = m_table.cue();
    // The chance makes the moment of the strike vary. Until it comes up together with a valid
    // impulse, the robot looks again after a short pause.
    if (m_chance() > 0.6 && cue.validSimImpulse()) {
        stopAction();
        send(Strike, {cue.rotation(), cue.impulseAmount()});
    } else {
        schedule(Strike, watchingMeter);
    }
}

void RobotBase::send(SimAction::Code code, Vec2 numbers)
{
    m_receiver.input(SimAction::withNumbers(code, numbers.x, numbers.y));
}

void RobotBase::schedule(SimAction::Code next, Pause pause)
{
    const double milliseconds = pause.leastMs + m_chance() * pause.spreadMs;
    // Rounded up, so a pause is never cut short: at 60 frames a second, 55 ms is 3.3 frames and
    // waits 4.
    m_framesToWait = static_cast<int>(std::ceil(milliseconds * Const::framesPerSecond / 1000));
    m_nextAction = next;
}

std::optional<Vec2> RobotBase::getGhostBallPos(const BallBase& ball, Vec2 pocket) const
{
    const Vec2 away = ball.position() - pocket;
    if (away == Vec2{})
        return std::nullopt;
    // One ball diameter behind the ball, in line with the pocket. For a pocket at (0, 0), a ball
    // at (30, 40) and a radius of 10, that is (42, 56).
    return ball.position() + away * (2 * m_table.ballRadius() / away.length());
}

bool RobotBase::overLaped(Vec2 ghost, Vec2 target, const BallBase& ballA) const
{
    // A moving ball touches another when their centres are two radii apart, so the path is tested
    // as a bare line against circles of double radius.
    return std::ranges::any_of(m_table.allBalls(), [&](const BallBase* ball) {
        return !ball->isCueBall() && ball != &ballA &&
               lineIntersectCircle({ghost, target}, {ball->position(), 2 * m_table.ballRadius()})
                   .intersects();
    });
}

std::unique_ptr<RobotBase> makeRobot(const ISimulator& table, IActionReceiver& receiver, Chance chance)
{
    if (table.simType() == SimType::Snooker)
        return std::make_unique<RobotSnooker>(table, receiver, std::move(chance));
    if (table.simType() == SimType::Pool8)
        return std::make_unique<RobotPool8>(table, receiver, std::move(chance));
    return std::make_unique<RobotPool9>(table, receiver, std::move(chance));
}

} // namespace brix
