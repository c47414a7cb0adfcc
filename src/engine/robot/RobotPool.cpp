/*
 * Pairs the balls that are on with the pockets, measures each pot, and picks a point to aim at.
 * Open pots are judged by bands of angle first and by length within a band. If none will do, the
 * widest angle that the cue ball can reach decides, and a cut too thin to pot becomes a point near
 * the ball.
 */
#include "engine/robot/RobotPool.h"

#include "engine/physics/Angles.h"

namespace brix {
namespace {

/// The angle of the thinnest cut that can still pot, and the ever wider ones that are tried down to it.
constexpr double thinnestAngle = 95;
constexpr double angleLevels[] = {170, 160, 150, 140, thinnestAngle};

} // namespace

std::optional<Vec2> RobotPool::guideCrossHairPos() const
{
    std::vector<Shot> shots = allShots();
    if (shots.empty())
        return std::nullopt;

    // With the shortest first, the first match in a band is the shortest one there. An open pot at
    // 172 degrees still beats a much shorter one at 165, as it passes the first level.
    std::ranges::stable_sort(shots, {}, &Shot::length);
    for (const double level : angleLevels) {
        for (const Shot& shot : shots) {
            if (!shot.blocked && !shot.snooker && shot.angle > level)
                return shot.ghost;
        }
    }

    std::ranges::stable_sort(shots, std::greater{}, &Shot::angle);
    const auto reachable = std::ranges::find(shots, false, &Shot::snooker);
    if (reachable == shots.end())
        return randomPointBy(shots.front().ball);
    // The pot may be blocked here, but aiming at its ghost ball still hits a ball that is on.
    return reachable->angle < thinnestAngle ? randomPointBy(reachable->ball) : reachable->ghost;
}

std::vector<RobotPool::Shot> RobotPool::allShots() const
{
    const Vec2 cueBall = m_table.cueBall().position();
    const BallColor on = m_table.state().colorRequired;
    std::vector<Shot> shots;
    for (const BallBase* ball : m_table.allBalls()) {
        // On an open table every colour but black will do.
        const bool target = on == BallColor::Any ? ball->color() != BallColor::Black : ball->color() == on;
        if (!target || ball->isCueBall())
            continue;
        for (const Vec2 pocket : m_pocketAims) {
            const std::optional<Vec2> ghost = getGhostBallPos(*ball, pocket);
            if (!ghost)
                continue;
            const double length = distance(*ghost, pocket) + distance(*ghost, cueBall);
            if (considers(length, pocket - cueBall)) {
                shots.push_back({ball->position(), *ghost, length,
                                 std::abs(angleBetween(cueBall - *ghost, pocket - *ghost)),
                                 overLaped(*ghost, pocket, *ball), overLaped(*ghost, cueBall, *ball)});
            }
        }
    }
    return shots;
}

Vec2 RobotPool::randomPointBy(Vec2 ball) const
{
    return ball + Vec2{m_chance() - 0.5, m_chance() - 0.5} * 2;
}

} // namespace brix
