#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Shapes.h"

#include <vector>

namespace brix {

/// Told of every contact in a step, in the order of time. It may change velocities, but not the bodies.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// Before the bounce, which is left out if the body no longer moves along `normal`, towards the wall.
    /// `speed` is how fast the two touching points move relative to each other.
    virtual void onWallContact(Body& body, Vec2 normal, double speed) = 0;
    /// After the bounce. `normal` points from the first body to the second.
    virtual void onBallContact(Body& first, Body& second, Vec2 normal, double impulse, double speed) = 0;
    /// After the body was stopped and taken out of play.
    virtual void onPocketContact(Body& body, Vec2 pocket) = 0;
};

/// What never moves, in metres, around the origin.
struct Arena {
    double ballRadius = 0;
    std::vector<Circle> jaws;
    /// Level or upright faces that look towards the origin. Jaws cover their ends.
    std::vector<Segment> cushions;
    std::vector<Circle> pockets;
    /// A ball whose centre stays in here touches none of the above.
    Box openSpace;
};

/// Frictionless balls of one size and mass. Their time of impact has a closed form, so a step advances
/// from contact to contact exactly, and its result depends on the bodies' positions and velocities alone.
class World {
public:
    explicit World(Arena arena);

    /// The body must stay where it is in memory until it is removed.
    void add(Body& body);
    void remove(const Body& body);

    void step(double seconds, ContactListener& listener);

    /// To be called when a body was put somewhere by hand: the next steps ease it out of any overlap.
    void unsettle();
    /// Finishes that easing at once, with the result that the steps would have reached.
    void settle();

private:
    struct Face {
        Vec2 outward;
        /// How far along `outward` a ball's centre can go.
        double limit;
        Vec2 along;
        double start;
        double end;

        bool spans(Vec2 point) const { return point.dot(along) >= start && point.dot(along) <= end; }
    };

    struct Contact {
        enum class Kind { None, Ball, Jaw, Cushion, Pocket };

        double time = 0;
        Kind kind = Kind::None;
        Body* body = nullptr;
        /// Index of the other body, or of the jaw, face or pocket.
        std::size_t other = 0;
    };

    Contact firstContact(double within) const;
    void sweepAgainstArena(Body& body, Contact& first) const;
    void resolve(const Contact& contact, ContactListener& listener);
    void bounceOffWall(Body& body, Vec2 normal, ContactListener& listener) const;
    void bounceOffEachOther(Body& first, Body& second, ContactListener& listener) const;
    void easeOverlaps();
    bool pushOutOfArena(Body& body) const;

    Arena m_arena;
    std::vector<Face> m_faces;
    std::vector<Body*> m_bodies;
    int m_easingPassesLeft = 0;
};

} // namespace brix
