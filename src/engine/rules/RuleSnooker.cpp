/*
 * Judges a snooker shot in a fixed order: fouls, score, respots, then the next ball on. The order
 * matters, because finding the fouls narrows a free choice to the colour that was hit, the score
 * uses that colour, and the next target depends on which balls have come back. Penalties gather in
 * the table's state and end up as negative points.
 */
#include "engine/rules/RuleSnooker.h"

namespace brix {
namespace {

constexpr int centuryBreak = 100;
constexpr int maximumBreak = 147;
/// Pixels left between a colour that finds no free spot and the ball on its own.
constexpr double respotClearance = 2;

} // namespace

void RuleSnooker::judge()
{
    // Must be read before judgeFouls, which replaces `Any` by the colour hit first.
    const bool colourOfChoice = m_state.colorRequired == BallColor::Any;
    judgeFouls();
    score();
    // Colours come back after a free choice or a foul. Potted cleanly in their final order, they
    // stay down.
    applyRespots(colourOfChoice || !m_state.isNoFoul());

    if (m_table.allBalls().size() == 1)
        m_state.state = TurnState::GameEnd;
    else if (!m_state.endOfBreak && m_state.colorRequired == BallColor::Red &&
             lowestColor() != BallColor::None)
        m_state.colorRequired = BallColor::Any;
    else
        findTargetColor();
}

void RuleSnooker::judgeFouls()
{
    BallColor& on = m_state.colorRequired;
    judgeCueBall();
    if (!m_state.isNoFoul())
        m_state.calcPenalty();

    if (m_table.cueBall().ballCollision()) {
        if (isBallOn(firstHit(), on)) {
            // After a red, the first contact is the player's choice of colour.
            on = firstHit();
        } else {
            m_state.noteFoul(Foul::WrongOrder);
            m_state.calcPenalty(firstHit());
        }
    }

    // Several reds may fall together, but only one colour. A potted cue ball counts in the total,
    // so a red and the cue ball give 1 against 2 and fail, while potting nothing passes with 0
    // against 0.
    const bool onlyBallOn = pottedCount(on) == pottedCount() && (on == BallColor::Red || pottedCount() <= 1);
    if (!onlyBallOn) {
        m_state.noteFoul(Foul::WrongTarget);
        m_state.calcPenalty(firstHit());
        for (const BallBase* ball : m_table.inBalls())
            m_state.calcPenalty(ball->color());
    }
}

void RuleSnooker::score()
{
    if (!m_state.isNoFoul() || pottedCount() == 0) {
        m_state.endOfBreak = true;
        m_state.pointsEarned = -m_state.penaltyAwarded;
        return;
    }
    const int before = m_state.currentBreak;
    m_state.ballPotted = pottedCount();
    m_state.pointsEarned = pottedCount() * snookerValue(m_state.colorRequired);
    m_state.currentBreak += m_state.pointsEarned;
    // Marks only the shot that crosses the line: from 96 to 103 sets it, and the next pot,
    // starting from 103, does not.
    m_state.break100 = before < centuryBreak && m_state.currentBreak >= centuryBreak;
    m_state.break147 = m_state.currentBreak == maximumBreak;
}

void RuleSnooker::applyRespots(bool coloursReturn)
{
    for (BallBase* ball : m_table.inBalls()) {
        if (ball->isCueBall())
            continue;
        if (coloursReturn && ball->color() != BallColor::Red)
            m_table.respotBall(*ball, toMetres(respotPosition(ball->color())));
        else
            m_table.removeBall(*ball);
    }
}

Vec2 RuleSnooker::respotPosition(BallColor color) const
{
    const Vec2 own = snookerSpot(color);
    const BallBase* cover = ballCovering(own);
    if (!cover)
        return own;
    // The spot of another colour that went down in this shot is kept for it.
    for (auto other = snookerColors.rbegin(); other != snookerColors.rend(); ++other) {
        // The first free spot from the far end of the colour list is used.
        if (!potted(*other) && !ballCovering(snookerSpot(*other)))
            return snookerSpot(*other);
    }
    const double reach = 2 * m_table.ballRadius();
    const double offLine = cover->position().y - own.y;
    // By Pythagoras, how far left of the covering ball a ball on the spot's line just touches it:
    // with a reach of 10 and 6 off the line, 8. The clearance of 2 then puts the colour 10 to the
    // left.
    const double back = std::sqrt(std::max(0.0, reach * reach - offLine * offLine));
    return {cover->position().x - back - respotClearance, own.y};
}

const BallBase* RuleSnooker::ballCovering(Vec2 spot) const
{
    const BallBase* cover = nullptr;
    for (const BallBase* ball : m_table.allBalls()) {
        // Of several balls over the spot, the leftmost is returned, since the fallback position is
        // measured leftwards from it.
        if (ball->active() && distance(ball->position(), spot) <= 2 * m_table.ballRadius() &&
            (!cover || ball->position().x < cover->position().x))
            cover = ball;
    }
    return cover;
}

BallColor RuleSnooker::lowestColor() const
{
    const auto found =
        std::ranges::find_if(snookerColors, [this](BallColor color) { return remaining(color) > 0; });
    return found == snookerColors.end() ? BallColor::None : *found;
}

void RuleSnooker::findTargetColor()
{
    m_state.colorRequired = remaining(BallColor::Red) > 0 ? BallColor::Red : lowestColor();
}

int RuleSnooker::pointsAvailable() const
{
    int points = 0;
    for (const BallBase* ball : m_table.allBalls())
        points += snookerValue(ball->color());
    const int black = snookerValue(BallColor::Black);
    // Each red can bring a black after it, so three reds add 21 to the balls' own values. With a
    // free colour due, one more black makes that 28.
    if (m_state.colorRequired == BallColor::Red)
        points += black * remaining(BallColor::Red);
    else if (m_state.colorRequired == BallColor::Any)
        points += black * (remaining(BallColor::Red) + 1);
    return points;
}

} // namespace brix
