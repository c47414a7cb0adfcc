/*
 * Rates each pot by how near cue ball, ball and pocket are to one line, and aims at the ghost ball
 * of the best. Gentle cuts are tried first, and the rest only if there are none. What counts as
 * best then depends on whether a red, a free choice or one set colour is on.
 */
#include "engine/robot/RobotSnooker.h"

namespace brix {

std::optional<Vec2> RobotSnooker::guideCrossHairPos() const
{
    std::vector<Shot> shots = reachableShots(true);
    if (shots.empty()) {
        shots = reachableShots(false);
        return shots.empty() ? std::nullopt : std::optional{shots.front().ghost};
    }

    const BallColor on = m_table.state().colorRequired;
    if (on == BallColor::Red) {
        const auto free = std::ranges::find_if(shots, &Shot::can);
        if (free != shots.end())
            return free->ghost;
    } else if (on == BallColor::Any) {
        std::ranges::stable_sort(shots, std::greater{}, &Shot::value);
        // Straightness goes before value, but only in bands: a dearer ball at 0.85 loses to a
        // cheaper one at 0.92. The last round takes any free pot.
        for (const double least : {0.9, 0.8, 0.7, 0.0}) {
            for (const Shot& shot : shots) {
                if (shot.can && shot.straightness > least)
                    return shot.ghost;
            }
        }
    }
    // With no free pot, or a set colour on, the first shot at least reaches a ball that is on.
    return shots.front().ghost;
}

std::vector<RobotSnooker::Shot> RobotSnooker::reachableShots(bool gentleCutsOnly) const
{
    const Vec2 cueBall = m_table.cueBall().position();
    std::vector<Shot> shots;
    for (const Vec2 pocket : m_pocketAims) {
        const double direct = distance(cueBall, pocket);
        for (const BallBase* ball : m_table.allBalls()) {
            if (ball->isCueBall() || !isBallOn(ball->color(), m_table.state().colorRequired))
                continue;
            const double toBall = distance(cueBall, ball->position());
            const double toPocket = distance(ball->position(), pocket);
            // A straight pot with the ball halfway gives 0.5 on this scale. A ball very near the
            // cue ball or the pocket nears 1 and is left out, however straight.
            if (gentleCutsOnly && toBall * toBall + toPocket * toPocket >= 0.85 * direct * direct)
                continue;
            const std::optional<Vec2> ghost = getGhostBallPos(*ball, pocket);
            if (ghost && !overLaped(*ghost, cueBall, *ball)) {
                shots.push_back({*ghost, direct / (toBall + toPocket), direct, snookerValue(ball->color()),
                                 !overLaped(*ghost, pocket, *ball)});
            }
        }
    }
    std::ranges::stable_sort(shots, {}, [](const Shot& shot) {
        return std::pair{-shot.straightness, shot.pocketDistance};
    });
    return shots;
}

} // namespace brix
