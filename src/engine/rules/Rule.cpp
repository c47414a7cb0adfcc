/*
 * Lets a game judge each shot once, guarded by a flag in the table's state, and gives the games
 * their shared ball counts and cue ball fouls.
 */
#include "engine/rules/Rule.h"

namespace brix {

Rule::Rule(BaseSimulator& table)
    : m_table(table)
    , m_state(table.state())
{}

void Rule::apply()
{
    if (m_state.rulingsApplied)
        return;
    m_state.rulingsApplied = true;
    judge();
}

int Rule::pottedCount(BallColor color) const
{
    return static_cast<int>(std::ranges::count(m_table.inBalls(), color, &BallBase::color));
}

int Rule::remaining(BallColor color) const
{
    return static_cast<int>(std::ranges::count(m_table.allBalls(), color, &BallBase::color));
}

void Rule::judgeCueBall()
{
    // A potted cue ball takes precedence, so the same shot is not noted as a miss too.
    if (potted(BallColor::White))
        m_state.noteFoul(Foul::CuePotted);
    else if (!m_table.cueBall().ballCollision())
        m_state.noteFoul(Foul::Miss);
}

} // namespace brix
