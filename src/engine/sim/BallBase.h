#pragma once

#include "engine/physics/Body.h"
#include "engine/sim/BallColor.h"
#include "engine/sim/TableGeometry.h"

namespace brix {

/// A ball: its body, and how it is to be shown. Positions are table pixels unless they say otherwise.
class BallBase {
public:
    BallBase(int index, BallColor color, Vec2 position, const TableGeometry& table);
    virtual ~BallBase() = default;
    BallBase(const BallBase&) = delete;
    BallBase& operator=(const BallBase&) = delete;

    /// 0 for the cue ball, a pool ball's number, or a snooker ball's place in the order of creation.
    int index() const { return m_body.id; }
    BallColor color() const { return m_color; }
    bool isCueBall() const { return m_color == BallColor::White; }
    double radius() const { return m_radius; }
    const Body& body() const { return m_body; }
    Body& body() { return m_body; }

    /// On the table, or still dropping; not in a pocket or in hand.
    bool active() const { return m_place == Place::Table || m_place == Place::Dropping; }
    /// Dropping into a pocket.
    bool tweening() const { return m_place == Place::Dropping; }

    /// Where the ball is seen, also while it drops or is dragged.
    virtual Vec2 position() const;
    /// The picture's size, 1 on the table and a quarter at the bottom of a pocket.
    double scale() const;
    /// The picture's opacity; 0 in a pocket.
    virtual double alpha() const;
    /// Shadow and highlight are shown. They follow a lamp above the middle of the table.
    bool lit() const { return m_place == Place::Table || m_place == Place::Hand; }
    Vec2 shadowPosition() const { return position() + position() / 70; }
    Vec2 highlightPosition() const { return position() - position() / 120; }

    /// It has touched a cushion or a jaw in this shot.
    bool hittedWall() const { return m_hittedWall; }
    void markWallHit() { m_hittedWall = true; }
    /// Forgets the last shot.
    virtual void reset();

    /// Called after each step that the ball moved in.
    virtual void updatePhysics() {}

    /// Starts the drop into the pocket with this centre.
    void onPocket(Vec2 pocket);
    /// One frame of the drop; true on its last.
    bool updateDrop();
    /// Takes the ball off the table without a drop.
    void fakeOnPocket();
    /// Brings the ball to rest on the table, at a position in metres.
    void respotAt(Vec2 metres);

protected:
    enum class Place { Table, Dropping, Pocket, Hand };

    Place whereabouts() const { return m_place; }
    /// Stops the ball; it collides only on the table.
    void goTo(Place place);

private:
    /// From 0 to 1 over the drop, quick at first.
    double dropProgress() const;

    Body m_body;
    BallColor m_color;
    double m_radius;
    Place m_place = Place::Table;
    bool m_hittedWall = false;
    int m_dropFrame = 0;
    Vec2 m_pocket;
};

} // namespace brix
