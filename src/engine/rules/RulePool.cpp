/*
 * Judges the pool games from what the cue ball hit first, what went down and whether a cushion was
 * touched. Fouls are noted first, because the score, the end of the game and the next turn all
 * depend on them. Potted balls are then removed before those that remain are counted to find the
 * next target.
 */
#include "engine/rules/RulePool.h"

#include "engine/sim/SimPool.h"

namespace brix {

using enum BallColor;

bool RulePool::hasTouchedWall() const
{
    return pottedCount() > 0 || std::ranges::any_of(m_table.allBalls(), &BallBase::hittedWall);
}

void RulePool::removePottedBalls()
{
    for (BallBase* ball : m_table.inBalls()) {
        if (!ball->isCueBall())
            m_table.removeBall(*ball);
    }
}

void RulePool8::judge()
{
    const BallColor on = m_state.colorRequired;
    judgeCueBall();
    if (on == Any ? firstHit() == Black : firstHit() != on)
        m_state.noteFoul(Foul::WrongOrder);
    if (!hasTouchedWall())
        m_state.noteFoul(Foul::NotTouchWall);
    if (m_state.isNoFoul())
        m_state.ballPotted = pottedCount();

    // With black on, black alone wins, while a potted cue ball or a second ball loses. Before
    // that, potting black loses.
    if (on == Black && potted(Black) && pottedCount() == 1)
        m_state.state = TurnState::GameEndWin;
    else if (on == Black ? potted(White) || pottedCount() > 1 : potted(Black))
        m_state.state = TurnState::GameEnd;
    else
        prepareNextShot();
}

void RulePool8::prepareNextShot()
{
    BallColor& on = m_state.colorRequired;
    // A colour is claimed only by a clean shot that pots the colour it hit first. Otherwise the
    // table stays open.
    if (on == Any && m_state.isNoFoul() && potted(firstHit()))
        on = firstHit();
    removePottedBalls();
    m_state.endOfBreak = !m_state.isNoFoul() || !potted(on);
    if (!m_state.endOfBreak && remaining(on) == 0)
        on = Black;
}

void RulePool9::judge()
{
    BallColor& on = m_state.colorRequired;
    judgeCueBall();
    if (firstHit() != on)
        m_state.noteFoul(Foul::WrongOrder);
    if (!hasTouchedWall())
        m_state.noteFoul(Foul::NotTouchWall);
    if (m_state.isNoFoul())
        m_state.ballPotted = pottedCount();

    if (potted(Ball9) || (on == Ball9 && potted(White))) {
        m_state.state = m_state.isNoFoul() ? TurnState::GameEndWin : TurnState::GameEnd;
        return;
    }
    removePottedBalls();
    // Starts from the highest ball and takes the lowest one left, which relies on the order of the
    // colour values.
    on = Ball9;
    for (const BallBase* ball : m_table.allBalls()) {
        if (!ball->isCueBall())
            on = std::min(on, ball->color());
    }
    // Only a clean shot fills in this count, so a foul ends the break too, provided that the count
    // starts each shot at zero.
    m_state.endOfBreak = m_state.ballPotted == 0;
}

RuleQuickFire::RuleQuickFire(SimPool& table)
    : RulePool(table)
    , m_pool(table)
{}

void RuleQuickFire::judge()
{
    if (potted(White))
        m_state.noteFoul(Foul::CuePotted);
    m_state.endOfBreak = pottedCount() == 0 || potted(White);
    removePottedBalls();
    // The cue ball is not counted. Two balls on the table mean one object ball, which is already
    // time for a new rack.
    const auto objectBallsLeft = std::ssize(m_table.allBalls()) - 1;
    if (objectBallsLeft <= 1)
        m_pool.reRack();
}

} // namespace brix
