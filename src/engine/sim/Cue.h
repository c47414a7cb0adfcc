#pragma once

#include "engine/physics/Vec2.h"
#include "engine/sim/CueDef.h"

#include <optional>

namespace brix {

/// The cue stick: the aim, and the power that swings up and down while the player holds the button.
/// Positions are table pixels; rotations are degrees, 0 towards the top of the table and growing clockwise.
class Cue {
public:
    explicit Cue(CueDef definition);

    const CueDef& definition() const { return m_definition; }
    int aimLevel() const { return m_definition.a; }
    /// Another cue starts its power from nothing; the one in use changes nothing.
    void setCue(CueDef definition);

    bool cueVisible() const { return m_cueVisible; }
    /// Both power bars are shown.
    bool powerVisible() const { return m_powerVisible; }
    /// The centre of the cue ball, which the cue turns about.
    Vec2 position() const { return m_position; }
    Vec2 shadowPosition() const { return m_position + m_position / 30; }
    /// The direction of the shot, -180 to 180. It lasts from one shot to the next.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    /// How far behind `position` the cue and its shadow lie.
    double drawBack() const { return 30 + 60 * powerFraction(); }
    /// The point aimed at. It is never shown.
    Vec2 crossHair() const { return m_crossHair; }

    /// How full the power bars are, 0 to 1.
    double powerFraction() const { return m_featherAmount / maxImpulse(); }
    /// The top of the meter's scale; also the measure of the strike's loudness and side spin.
    double maxImpulse() const;
    /// What a strike would give the cue ball now.
    double impulseAmount() const { return impulseAt(powerFraction()); }
    double impulseAt(double fraction) const;
    /// The power is one that a robot plays with.
    bool validSimImpulse() const;

    /// Starts aiming, at rest behind the cue ball.
    void initShow(Vec2 cueBall);
    /// One frame with the pointer held. The first press points the cue at the pointer; after that the cue
    /// turns by the angle that the pointer sweeps around the cue ball.
    void updateFrame(Vec2 pointer);
    void upDateMouseUp() { m_dragFrom.reset(); }
    /// Aims at a point, for a peer or a robot.
    void updateByPoint(Vec2 point);
    /// Turns just enough to move the ghost ball, at `aimTarget`, a sixtieth of its radius.
    void microAdjust(Vec2 aimTarget, double ballRadius, bool left);

    /// One frame of the power's swing.
    void setPower();
    void cancelSetPower();
    void onStrikeEnd();

private:
    void aim(double degrees);
    void resetPower();

    CueDef m_definition;
    Vec2 m_position;
    double m_rotation = 90;
    Vec2 m_crossHair;
    bool m_cueVisible = false;
    bool m_powerVisible = false;
    double m_featherAmount = 0;
    bool m_powerRising = true;
    bool m_firstPosed = false;
    std::optional<Vec2> m_dragFrom;
};

} // namespace brix
