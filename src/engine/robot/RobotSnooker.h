#pragma once

#include "engine/robot/RobotBase.h"

namespace brix {

/// Plays the straightest pot, and after a red the dearest colour that is straight enough.
class RobotSnooker final : public RobotBase {
public:
    using RobotBase::RobotBase;

    std::optional<Vec2> guideCrossHairPos() const override;

private:
    struct Shot {
        Vec2 ghost;
        /// 1 when cue ball, ball and pocket are in line, and less for a sharper angle.
        double straightness;
        double pocketDistance;
        int value;
        /// The ball's way to the pocket is free.
        bool can;
    };

    /// The shots on the ball on that the cue ball can reach, the straightest first.
    std::vector<Shot> reachableShots(bool gentleCutsOnly) const;
};

} // namespace brix
