#pragma once

#include "engine/robot/RobotBase.h"

namespace brix {

/// Plays the shortest of the straightest clear pots, and failing that at least hits a ball that is on.
class RobotPool : public RobotBase {
public:
    using RobotBase::RobotBase;

    std::optional<Vec2> guideCrossHairPos() const override;

private:
    struct Shot {
        Vec2 ball;
        Vec2 ghost;
        /// From the cue ball to the ghost ball, and on to the pocket.
        double length;
        /// Degrees between those two legs: 180 for a straight shot.
        double angle;
        /// The ball's way to the pocket is not free.
        bool blocked;
        /// The cue ball's way to the ball is not free.
        bool snooker;
    };

    /// Whether a path of this length to a pocket at this offset from the cue ball is worth a thought.
    virtual bool considers(double length, Vec2 toPocket) const = 0;

    std::vector<Shot> allShots() const;
    Vec2 randomPointBy(Vec2 ball) const;
};

/// With many balls to choose from, it passes over roundabout pots.
class RobotPool8 final : public RobotPool {
public:
    using RobotPool::RobotPool;

private:
    bool considers(double length, Vec2 toPocket) const override
    {
        return length < std::abs(toPocket.x) + std::abs(toPocket.y);
    }
};

/// With one ball on, it tries every pocket.
class RobotPool9 final : public RobotPool {
public:
    using RobotPool::RobotPool;

private:
    bool considers(double, Vec2) const override { return true; }
};

} // namespace brix
