#pragma once

#include "engine/sim/BallColor.h"

namespace brix {

enum class TurnState {
    /// The cue ball is in hand.
    WaitingPlace,
    /// Aiming.
    CrossHair,
    SettingPower,
    /// The balls are moving.
    Inturn,
    /// The balls rest and the table waits for its play session.
    TurnOver,
    /// Snooker: the frame is over. Pool: the shooter has lost.
    GameEnd,
    /// Pool: the shooter has won.
    GameEndWin,
};

enum class Foul {
    None,
    /// The pool tables also record any other foul as this when they give the ball in hand.
    CuePotted,
    /// A ball other than the ball on was potted.
    WrongTarget,
    /// The first ball hit was not the ball on.
    WrongOrder,
    /// The cue ball hit no ball.
    Miss,
    /// Pool: nothing was potted and no ball reached a cushion.
    NotTouchWall,
};

/// Where the turn stands, and the verdict on the last shot.
struct SimState {
    TurnState state = TurnState::WaitingPlace;
    /// The first foul found in the shot.
    Foul foul = Foul::None;
    /// The ball on.
    BallColor colorRequired = BallColor::None;
    /// The shooter's visit ends with this shot.
    bool endOfBreak = false;
    /// Snooker points of the visit, this shot included.
    int currentBreak = 0;
    /// Snooker points of this shot; minus the penalty after a foul.
    int pointsEarned = 0;
    /// The shot has been judged.
    bool rulingsApplied = false;
    /// Balls potted by a shot that was no foul.
    int ballPotted = 0;
    /// This shot took the visit from below 100 to 100 or more.
    bool break100 = false;
    bool break147 = false;
    /// Snooker: 4 to 7 after a foul.
    int penaltyAwarded = 0;

    bool isWaitingPlace() const { return state == TurnState::WaitingPlace; }
    bool isUpdateCrossHair() const { return state == TurnState::CrossHair; }
    bool isSettingPower() const { return state == TurnState::SettingPower; }
    bool isInturn() const { return state == TurnState::Inturn; }
    bool isTurnOver() const { return state == TurnState::TurnOver; }
    bool isGameEnd() const { return state == TurnState::GameEnd; }
    bool isGameEndWin() const { return state == TurnState::GameEndWin; }

    bool isNoFoul() const { return foul == Foul::None; }
    bool isWhitePotted() const { return foul == Foul::CuePotted; }
    bool isWrongTarget() const { return foul == Foul::WrongTarget; }
    bool isWrongOrder() const { return foul == Foul::WrongOrder; }
    bool isMiss() const { return foul == Foul::Miss; }
    bool isNotTouchWall() const { return foul == Foul::NotTouchWall; }

    /// Records a foul unless the shot already has one.
    void noteFoul(Foul kind);
    /// Raises the penalty to 4, or to the value of the ball on or of `involved` when that is higher.
    void calcPenalty(BallColor involved = BallColor::None);
    /// Forgets the verdict, and the break too if the visit has ended.
    void reset();
};

} // namespace brix
