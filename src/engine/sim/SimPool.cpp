/*
 * Racks the two pool tables, fills the rack again on request and keeps the list of potted object
 * balls. The shared constructor puts down the cue ball and then racks from a list of places; each
 * derived class passes its own list, sets the first ball on and leaves the judging to its rule
 * object. `reRack` runs the same racking code in mid-game, which is why that code skips numbers
 * still on the table.
 */
#include "engine/sim/SimPool.h"

#include "engine/rules/RulePool.h"
#include "engine/sim/BallPool8.h"

#include <numbers>

namespace brix {
namespace {

constexpr double apexX = 180;

// `SimPool` keeps only a span over these places, so they must outlive every table.
constexpr SimPool::RackPlace triangle[] = {{9, 0, 0, 0},  {7, 1, 1, 1},   {11, 1, 1, -1}, {8, 2, 1, 0},
                                           {15, 2, 2, 2}, {4, 2, 2, -2},  {14, 3, 2, 1},  {6, 3, 2, -1},
                                           {3, 3, 3, 3},  {10, 3, 3, -3}, {12, 4, 4, 0},  {1, 4, 4, 2},
                                           {5, 4, 4, -2}, {13, 4, 3, 4},  {2, 4, 3, -4}};
constexpr SimPool::RackPlace diamond[] = {{1, 0, 0, 0}, {2, 1, 1, 1},  {3, 1, 1, -1},
                                          {9, 2, 1, 0}, {4, 2, 2, 2},  {5, 2, 2, -2},
                                          {6, 3, 2, 1}, {7, 3, 2, -1}, {8, 4, 4, 0}};

} // namespace

SimPool::SimPool(SimType type, const TableSetup& setup, std::span<const RackPlace> places)
    : BaseSimulator(type, setup)
    , m_places(places)
{
    addCueBall(geometry().white);
    fillRack();
}

void SimPool::resetTurn()
{
    // This comes before the base class resets the turn, so that it finds `CuePotted` whatever foul
    // the rule recorded.
    if (!state().isNoFoul())
        state().foul = Foul::CuePotted;
    BaseSimulator::resetTurn();
}

void SimPool::applyQuickFireRule()
{
    RuleQuickFire{*this}.apply();
}

void SimPool::reRack()
{
    observer().onRack();
    ++m_rack;
    fillRack();
}

void SimPool::fillRack()
{
    // Touching rows lie √3 radii apart. With radius 12 the pitch is about 20.8, so number 15 (row
    // 2, slack 2, across 2) goes to about (223.6, 24).
    const double pitch = std::numbers::sqrt3 * ballRadius();
    for (const auto& [number, row, slack, across] : m_places) {
        const Vec2 position{apexX + row * pitch + slack, across * ballRadius()};
        if (!getBallByIndex(number))
            addBall(std::make_unique<BallPool8>(number, position, geometry(), simType() == SimType::Pool9));
    }
}

Box SimPool::robotPlaceBox() const
{
    if (placeArea() == PlaceArea::Break)
        return poolBreakArea;
    // The area of 876 by 396 gives a margin of 219 by 66, so the box runs from (-219, -132) to
    // (219, 132).
    const Vec2 margin{poolFoulArea.size().x / 4, poolFoulArea.size().y / 6};
    return {poolFoulArea.topLeft + margin, poolFoulArea.bottomRight - margin};
}

void SimPool::morePottedBall(const BallBase& ball)
{
    if (!ball.isCueBall() && std::ranges::count(m_pocketed, ball.index()) == 0)
        m_pocketed.push_back(ball.index());
}

void SimPool::lessPottedBall(const BallBase& ball)
{
    std::erase(m_pocketed, ball.index());
}

SimPool8::SimPool8(const TableSetup& setup)
    : SimPool(SimType::Pool8, setup, triangle)
{
    state().colorRequired = BallColor::Any;
}

void SimPool8::applyRule()
{
    RulePool8{*this}.apply();
}

std::vector<int> SimPool8::getInBallsByColor(BallColor group) const
{
    std::vector<int> numbers;
    std::ranges::copy_if(pocketedBalls(), std::back_inserter(numbers), [group](int number) {
        // Asking for `Black` gives an empty list even after the 8 has dropped.
        return group != BallColor::Black && BallPool8::groupOf(number) == group;
    });
    return numbers;
}

SimPool9::SimPool9(const TableSetup& setup)
    : SimPool(SimType::Pool9, setup, diamond)
{
    state().colorRequired = BallColor::Ball1;
}

void SimPool9::applyRule()
{
    RulePool9{*this}.apply();
}

} // namespace brix
