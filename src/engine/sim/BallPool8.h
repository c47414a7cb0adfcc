#pragma once

#include "engine/sim/BallBase.h"

namespace brix {

/// x to the right, y down the screen, z towards the viewer.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vec3&) const = default;
};

/// Where a ball's own three axes point. A surface point p has the ball's own coordinates
/// (p·right, p·down, p·front).
struct Orientation {
    Vec3 right{1, 0, 0};
    Vec3 down{0, 1, 0};
    /// The centre of the number's spot.
    Vec3 front{0, 0, 1};

    bool operator==(const Orientation&) const = default;
};

/// An object ball of either pool table. Its index is its number, and it is seen rolling.
class BallPool8 final : public BallBase {
public:
    /// With `index2Color` the ball counts as its number, as in 9-ball, and not as one of a group.
    BallPool8(int number, Vec2 position, const TableGeometry& table, bool index2Color);

    /// What the ball with this number counts as in 8-ball.
    static BallColor groupOf(int number);

    bool striped() const { return groupOf(index()) == BallColor::Strip; }
    const Orientation& orientation() const { return m_orientation; }

    void updatePhysics() override;

private:
    Orientation m_orientation;
};

} // namespace brix
