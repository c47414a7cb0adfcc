#pragma once

#include "engine/sim/Tables.h"

#include <gmock/gmock.h>
#include <map>
#include <random>

namespace brix {

inline constexpr SimType allSimTypes[] = {SimType::Snooker, SimType::Pool8, SimType::Pool9};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, Vec2{1.0 * x, 1.0 * y}) < 1e-3;
}

inline Chance seededChance(unsigned seed)
{
    return [engine = std::mt19937{seed}]() mutable { return static_cast<double>(engine()) * 0x1.0p-32; };
}

/// Ball indexes with their positions in table pixels.
using Spots = std::map<int, Vec2>;

inline void moveBalls(ISimulator& table, const Spots& spots)
{
    for (const auto& [index, position] : spots)
        table.respotBall(*table.getBallByIndex(index), toMetres(position));
}

/// Leaves only these balls and the cue ball, and starts aiming.
inline void stage(ISimulator& table, const Spots& spots)
{
    for (BallBase* ball : std::vector{table.allBalls()}) {
        if (!ball->isCueBall() && !spots.contains(ball->index()))
            table.removeBall(*ball);
    }
    moveBalls(table, spots);
    table.run(false);
}

inline Vec2 positionOf(const ISimulator& table, int index)
{
    return table.getBallByIndex(index)->position();
}

inline void runFrames(ISimulator& table, int frames)
{
    while (frames-- > 0)
        table.update();
}

inline void shoot(ISimulator& table, double rotation, double impulse)
{
    table.strike(rotation, impulse);
    for (int frame = 0; frame < 1000 && table.state().isInturn(); ++frame)
        table.update();
    ASSERT_FALSE(table.state().isInturn());
}

/// Leaves the marks of a shot without rolling a ball. `first` is the index of the ball hit, 0 for none.
inline void pretendShot(ISimulator& table, int first, const std::string& potted, bool cushion = true)
{
    table.state().state = TurnState::TurnOver;
    if (first != 0)
        table.cueBall().onBallContact(table.getBallByIndex(first)->color(), {}, 0);
    if (cushion)
        table.cueBall().markWallHit();
    ASSERT_TRUE(table.reArrange("[]", potted));
}

inline std::vector<int> indexesOf(const std::vector<BallBase*>& balls)
{
    std::vector<int> indexes;
    std::ranges::transform(balls, std::back_inserter(indexes), &BallBase::index);
    return indexes;
}

} // namespace brix
