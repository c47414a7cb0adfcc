#pragma once

#include "engine/physics/World.h"
#include "engine/sim/AjustPanel.h"
#include "engine/sim/BallWhite.h"
#include "engine/sim/Chance.h"
#include "engine/sim/Cue.h"
#include "engine/sim/Guide.h"
#include "engine/sim/ISimListener.h"
#include "engine/sim/SimAction.h"
#include "engine/sim/SimState.h"
#include "engine/sim/TableObserver.h"

#include <memory>

namespace brix {

/// What a play session chooses for its table.
struct TableSetup {
    /// May be null; otherwise it must outlive the table.
    ISimListener* listener = nullptr;
    /// The skin; 0 is the default cloth.
    int tableID = 0;
    CueDef cue;
    /// Aiming aids are allowed.
    bool enableGuide = true;
    /// The shot clock. The table only keeps it for those who show and enforce it.
    int secondsPerBreak = 30;
};

/// One table, played shot by shot. It needs nothing but `update` once a frame, and never judges by itself:
/// at `onTurnOver` its play session calls `applyRule`, reads `state` and calls `resetTurn`.
///
/// Two tables of one game that are given the same actions stay the same to the last bit.
/// Positions are table pixels unless they say otherwise.
class BaseSimulator {
public:
    virtual ~BaseSimulator() = default;
    BaseSimulator(const BaseSimulator&) = delete;
    BaseSimulator& operator=(const BaseSimulator&) = delete;

    // What is on the table.

    SimType simType() const { return m_type; }
    const TableGeometry& geometry() const { return m_geometry; }
    double ballRadius() const { return m_geometry.ballRadius; }
    int tableID() const { return m_tableID; }
    int secondsPerBreak() const { return m_secondsPerBreak; }
    /// The scale at which the whole skin fits a screen of this size.
    static double fitScale(double screenWidth, double screenHeight);

    const SimState& state() const { return m_state; }
    SimState& state() { return m_state; }
    const BallWhite& cueBall() const { return *m_cueBall; }
    BallWhite& cueBall() { return *m_cueBall; }
    /// In the order of creation. A potted ball stays until the rules take it out of the game.
    const std::vector<BallBase*>& allBalls() const { return m_balls; }
    /// The balls potted in this shot, in that order. They can be read until `resetTurn`.
    const std::vector<BallBase*>& inBalls() const { return m_inBalls; }
    BallBase* getBallByIndex(int index) const;
    const Cue& cue() const { return m_cue; }
    Vec2 crossHair() const { return m_cue.crossHair(); }
    const Guide& guider() const { return m_guide; }
    Guide& guider() { return m_guide; }
    const AjustPanel& adjustPanel() const { return m_adjustPanel; }
    AjustPanel& adjustPanel() { return m_adjustPanel; }
    /// The area that is marked while the cue ball is in hand.
    PlaceArea placeArea() const { return m_placeArea; }
    bool canPlaceCueBall(Vec2 spot) const { return contains(m_placeArea, spot); }

    // The play session's side.

    /// Who shows and sounds the table; null for nobody.
    void setObserver(TableObserver* observer) { m_observer = observer ? observer : &m_noObserver; }
    void setupTable(int id) { m_tableID = id; }
    void setupCue(CueDef cue) { m_cue.setCue(cue); }
    void showCueMessage(const std::string& text) { m_observer->onCueMessage(text); }
    /// Starts play with the cue ball in hand, or else with aiming.
    void run(bool place = true);
    /// One frame. It does nothing before `run` or after `destroy`.
    void update();
    /// Judges the finished shot into `state`, once.
    virtual void applyRule() = 0;
    /// Prepares the next shot: in hand if the judged shot calls for it, or else aiming.
    virtual void resetTurn();
    /// Stops the table for good.
    void destroy();

    // The local player's side.

    /// Off on the opponent's turn and in replays: no dragging, guide or fine adjust.
    void setInputOn(bool on);
    /// Whether the fine-adjust panel is offered.
    void setTunning(bool on);
    /// Where the pointer is. The table looks at it on each frame while it is held.
    void setPointer(Vec2 position) { m_pointer = position; }
    /// `power`: the press lay on the power button.
    void onMouseDown(bool power);
    /// `isStrike`: the release lay on the power button.
    void onMouseUp(bool isStrike);
    /// The hit point's offset in rocker units.
    void setSpin(double spinX, double spinY);

    // The side of peers, robots and replays.

    /// Makes the call that an action stands for; `Adjust` is `reArrange` and then `applyRule`, and `Turning`
    /// is none. False if the parameters are malformed; an `Adjust` then judges this table's own result.
    bool perform(const SimAction& action);
    void setCrossPos(double x, double y);
    /// Ends ball in hand at a spot in metres.
    void placeCueBall(double x, double y);
    /// Strikes at once, in any state.
    void strike(double rotation, double impulse);
    /// The ball-state texts of the last shot; empty before the first.
    const std::string& activeBallsDesc() const { return m_activeBallsDesc; }
    const std::string& pottedBallsDesc() const { return m_pottedBallsDesc; }
    /// Makes the table match a peer's ball-state texts, passing over indexes that name no ball.
    /// False, with nothing changed, if a text is malformed or puts a ball off the table.
    bool reArrange(std::string_view activeDesc, std::string_view pottedDesc);
    /// A spot for a robot to put the cue ball down on, clear of the other balls.
    Vec2 getSimBallPlace(const Chance& chance) const;

    // The side of the rules and the contacts.

    TableObserver& observer() { return *m_observer; }
    void respotBall(BallBase& ball, Vec2 metres);
    /// Takes a ball out of the game.
    void removeBall(BallBase& ball);

protected:
    BaseSimulator(SimType type, const TableSetup& setup);

    void addCueBall(Vec2 position);
    void addBall(std::unique_ptr<BallBase> ball);
    /// Gives the cue ball in hand.
    void preparePlace(PlaceArea area);

private:
    /// Where the robots like to put the cue ball down.
    virtual Box robotPlaceBox() const = 0;
    /// A ball joins `inBalls`, by dropping or by a peer's word; or leaves it by a peer's word.
    virtual void morePottedBall(const BallBase&) {}
    virtual void lessPottedBall(const BallBase&) {}

    void updatePhysics();
    void updateDrops();
    void updatePlacing();
    void updateAiming();
    void updateShot();
    void startCrossHair(bool justPlaced);
    bool isLegalSpot(Vec2 spot) const;

    SimType m_type;
    const TableGeometry& m_geometry;
    int m_tableID;
    int m_secondsPerBreak;
    ISimListener m_noListener;
    ISimListener* m_listener;
    TableObserver m_noObserver;
    TableObserver* m_observer = &m_noObserver;

    World m_world;
    /// `m_balls`, and until `resetTurn` those that the rules have taken out of it.
    std::vector<std::unique_ptr<BallBase>> m_ownedBalls;
    std::vector<BallBase*> m_balls;
    std::vector<BallBase*> m_inBalls;
    BallWhite* m_cueBall = nullptr;
    Cue m_cue;
    Guide m_guide;
    AjustPanel m_adjustPanel;

    SimState m_state;
    PlaceArea m_placeArea = PlaceArea::None;
    std::string m_activeBallsDesc;
    std::string m_pottedBallsDesc;
    bool m_running = false;
    bool m_destroyed = false;
    /// A strike is still running fast, and no other can be prepared.
    bool m_ballStruck = false;
    /// The cue is to be shown afresh on the next frame of aiming.
    bool m_crosshairStart = true;

    Vec2 m_pointer;
    bool m_mouseDown = false;
    bool m_inputOn = true;
    bool m_tunning = true;
};

/// A table of any game, as its play session and the robots see it.
using ISimulator = BaseSimulator;

} // namespace brix
