/*
 * Sets up a snooker table, as a full frame or from a training layout, and prepares the black-ball
 * decider. Both constructors place their balls through `makeBall`, rack the reds and call
 * `resetTarget` last, so that the ball on is chosen with the table complete.
 */
#include "engine/sim/SimSnooker.h"

#include <numbers>

namespace brix {
namespace {

constexpr int redsInFrame = 15;
/// Pixels between the pink and the apex, and added between the rows.
constexpr double rackGap = 0.5;

struct RackPlace {
    int row;
    /// Ball radii from the long centre line.
    int across;
};
// Listed row by row, because `rackReds` takes the first `count` places: 6 reds fill three rows and
// 10 fill four.
constexpr RackPlace redTriangle[redsInFrame] = {{0, 0},  {1, 1}, {1, -1}, {2, 0}, {2, 2},
                                                {2, -2}, {3, 1}, {3, -1}, {3, 3}, {3, -3},
                                                {4, 0},  {4, 2}, {4, -2}, {4, 4}, {4, -4}};

} // namespace

SimSnooker::SimSnooker(const TableSetup& setup)
    : BaseSimulator(SimType::Snooker, setup)
{
    addCueBall(geometry().white);
    for (const BallColor color : snookerColors)
        makeBall(color, snookerSpot(color));
    rackReds(redsInFrame);
    resetTarget();
}

SimSnooker::SimSnooker(const TableSetup& setup, const SnookerLayout& layout)
    : BaseSimulator(SimType::Snooker, setup)
{
    for (const auto& [color, position] : layout.balls)
        makeBall(color, {std::trunc(position.x), std::trunc(position.y)});
    rackReds(layout.rackedReds);
    resetTarget();
}

void SimSnooker::duceArrange()
{
    const Vec2 spot = snookerSpot(BallColor::Black);
    const auto black = std::ranges::find_if(
        allBalls(), [](const BallBase* ball) { return ball->color() == BallColor::Black; });
    // `makeBall` takes pixels, but `respotBall` takes metres.
    if (black == allBalls().end())
        makeBall(BallColor::Black, spot);
    else
        respotBall(**black, toMetres(spot));
    preparePlace(PlaceArea::D);
}

Box SimSnooker::robotPlaceBox() const
{
    return {geometry().white, geometry().white + Vec2{10, 5}};
}

void SimSnooker::makeBall(BallColor color, Vec2 position)
{
    // The cue ball uses up no number, so in a full frame the colours get 1 to 6 and the reds 7 to
    // 21.
    if (color == BallColor::White)
        addCueBall(position);
    else
        addBall(std::make_unique<BallBase>(m_nextIndex++, color, position, geometry()));
}

void SimSnooker::rackReds(int count)
{
    // With radius 10 the apex red is centred at 176 + 20 + 0.5 = 196.5, and the rows follow about
    // 17.8 apart.
    const double apex = snookerSpot(BallColor::Pink).x + 2 * ballRadius() + rackGap;
    const double pitch = std::numbers::sqrt3 * ballRadius() + rackGap;
    // The cap keeps the index inside `redTriangle`; a count of zero racks nothing.
    for (int red = 0; red < std::min(count, redsInFrame); ++red)
        makeBall(BallColor::Red,
                 {apex + redTriangle[red].row * pitch, redTriangle[red].across * ballRadius()});
}

} // namespace brix
