#pragma once

#include "engine/physics/Vec2.h"

namespace brix {

/// A ball as the physics knows it, in metres and seconds.
struct Body {
    /// Tells the owner which of its balls a contact concerns.
    int id = 0;
    double mass = 1;
    Vec2 position;
    Vec2 velocity;
    /// Radians per second, clockwise. Without friction it bends no path; it is only heard in a contact.
    double angularVelocity = 0;
    /// False off the table, where a body rests and nothing touches it.
    bool solid = true;

    bool moving() const { return velocity.x != 0 || velocity.y != 0; }

    void applyImpulse(Vec2 impulse)
    {
        if (solid)
            velocity += impulse / mass;
    }

    void stop()
    {
        velocity = {};
        angularVelocity = 0;
    }
};

} // namespace brix
