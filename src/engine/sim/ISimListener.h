#pragma once

namespace brix {

class BallBase;

/// What a table tells its play session. Each call comes from inside the table's own operation, and all but
/// `onBallPotted` may call back into the table.
class ISimListener {
public:
    virtual ~ISimListener() = default;

    /// The balls rest: the ball-state texts are stored and the state is `TurnOver`.
    virtual void onTurnOver() {}
    /// In rocker units, as handed to `setSpin`.
    virtual void onSetSpin(double /*spinX*/, double /*spinY*/) {}
    /// This and the next four come just before the state changes.
    virtual void onStrike(double /*cueRotation*/, double /*cueImpulse*/) {}
    virtual void onPowerDown() {}
    virtual void onCancelPower() {}
    virtual void onWaitingPlace() {}
    /// The cue ball in hand was put down. Not called when aiming starts in any other way.
    virtual void onStartCross() {}
    /// The ball has joined `inBalls` and begun to drop.
    virtual void onBallPotted(const BallBase& /*ball*/) {}
};

} // namespace brix
