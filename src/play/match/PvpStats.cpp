/*
 * Keeps score and decides when a match is over, with one class per game over a common base. After
 * each judged shot `update` reads the table's state and credits it to the side that `m_myTurn`
 * names, so it has to run before the turn is switched. Beginning a visit then sets up the new
 * shooter's cue and lets the game prepare its own target or counters. Some of this is written back
 * into the table's state, which the statistics share with the simulator.
 */
#include "play/match/PvpStats.h"

namespace brix {
namespace {

/// A frame ends early once the trailing player is this far beyond all that the table still offers.
constexpr int hopelessMargin = 10;
constexpr std::size_t ballsPerGroup = 7;

BallColor otherGroup(BallColor group)
{
    // An open table is open for both sides, so `Any` has no opposite.
    return group == BallColor::Any ? group : group == BallColor::Solid ? BallColor::Strip : BallColor::Solid;
}

} // namespace

std::unique_ptr<PvpStats> PvpStats::create(ISimulator& table, IMatchResult start)
{
    // The casts are unchecked and rely on `simType` matching the table's real class; whatever is
    // neither snooker nor 8-ball is taken for 9-ball.
    if (table.simType() == SimType::Snooker)
        return std::make_unique<SnookerPvpStats>(static_cast<SimSnooker&>(table), std::move(start));
    if (table.simType() == SimType::Pool8)
        return std::make_unique<PoolStats>(static_cast<SimPool8&>(table), std::move(start));
    return std::make_unique<Pool9Stats>(static_cast<SimPool9&>(table), std::move(start));
}

PvpStats::PvpStats(ISimulator& table, IMatchResult start)
    : m_table(table)
    , m_result(std::move(start))
    , m_myTurn(m_result.meBreak)
{}

void PvpStats::beginVisit(bool mine, bool afterTimeUp)
{
    // Set first, because `shooter` and the hook below both depend on it.
    m_myTurn = mine;
    // Spin that was set for a shot never played must not go to the next player.
    m_table.cueBall().setSpin({});
    m_table.setupCue(shooter().cue());
    onVisitBegun(afterTimeUp);
}

void PvpStats::followTurn(bool mine)
{
    // Unlike `beginVisit`, this keeps the spin and skips the hook, so no visit is counted and no
    // break is reset.
    m_myTurn = mine;
    m_table.setupCue(shooter().cue());
}

SnookerPvpStats::SnookerPvpStats(SimSnooker& table, IMatchResult start)
    : PvpStats(table, std::move(start))
    , m_snooker(table)
{}

ShotOutcome SnookerPvpStats::update()
{
    const SimState& shot = m_table.state();
    Side& striker = m_myTurn ? m_mine : m_theirs;
    Side& other = m_myTurn ? m_theirs : m_mine;
    m_currentBreak = shot.endOfBreak ? 0 : shot.currentBreak;
    // Uses the shot's own break, not `m_currentBreak`, which is already 0 when the break has
    // ended.
    striker.bestBreak = std::max(striker.bestBreak, shot.currentBreak);
    (shot.pointsEarned < 0 ? other : striker).score += std::abs(shot.pointsEarned);
    countCareer(shot);

    // Positive when the local player leads, whoever struck.
    const int lead = m_mine.score - m_theirs.score;
    // With only the black left, its pot or the first foul settles the frame, unless that levels the scores.
    const bool onLastBlack = shot.isGameEnd() || (!shot.isNoFoul() && std::exchange(m_blackAlone, false));
    // With 27 points available, a lead of 38 at the end of a break decides the frame, while 37
    // does not. On the last black any lead is enough.
    const ShotOutcome outcome{.decided = onLastBlack ? lead != 0
                                                     : shot.endOfBreak && std::abs(lead) > pointsAvailable() +
                                                                                               hopelessMargin,
                              .respottedBlack = onLastBlack && lead == 0,
                              .myCentury = m_myTurn && shot.break100,
                              .myMaximum = m_myTurn && shot.break147};
    if (outcome.decided)
        m_result.meWin = lead > 0;
    if (outcome.respottedBlack)
        m_snooker.duceArrange();
    // Taken last, so that it describes the table as the next shot will find it.
    m_blackAlone = onlyBlackLeft();
    return outcome;
}

bool SnookerPvpStats::onlyBlackLeft() const
{
    const auto& balls = m_table.allBalls();
    // The two balls are the cue ball and the black.
    return balls.size() == 2 &&
           std::ranges::any_of(balls, [](const BallBase* ball) { return ball->color() == BallColor::Black; });
}

void SnookerPvpStats::countCareer(const SimState& shot)
{
    PlayerData player = shooter();
    player.add(Stat::snooker_score, shot.pointsEarned);
    player.add(Stat::snooker_pot, shot.ballPotted);
    if (shot.currentBreak > player.get(Stat::snooker_bestbreak))
        player.set(Stat::snooker_bestbreak, shot.currentBreak);
    if (shot.break100) {
        m_result.break100 = true;
        player.add(Stat::snooker_b100);
    }
    if (shot.break147) {
        m_result.break147 = true;
        player.add(Stat::snooker_b147);
    }
}

void SnookerPvpStats::onVisitBegun(bool afterTimeUp)
{
    // Clears both the table's running break and the copy kept here, so the new visit starts from
    // 0.
    m_currentBreak = m_table.state().currentBreak = 0;
    if (afterTimeUp)
        m_snooker.resetTarget();
}

PoolPvpStats::PoolPvpStats(ISimulator& table, IMatchResult start, int potsForClearance)
    : PvpStats(table, std::move(start))
    , m_potsForClearance(potsForClearance)
{}

ShotOutcome PoolPvpStats::update()
{
    const SimState& shot = m_table.state();
    const GameStats career = statsOf(m_result.gameType);
    if (m_myTurn) {
        m_result.me.add(career.pot, shot.ballPotted);
        m_myPots += shot.ballPotted;
    }
    if (!shot.isGameEnd() && !shot.isGameEndWin())
        return {};

    // The table's win flag speaks for the shooter. When the opponent loses on their own shot, both
    // sides are false and the local player has won.
    m_result.meWin = shot.isGameEndWin() == m_myTurn;
    // A clearance has to come in the local player's first visit; the break counts as one if they
    // had it.
    m_result.clearance = m_result.meWin && m_myVisits == 1 && m_myPots >= m_potsForClearance;
    if (m_result.clearance)
        m_result.me.add(career.clearance);
    return {.decided = true};
}

void PoolPvpStats::onVisitBegun(bool)
{
    if (m_myTurn)
        ++m_myVisits;
}

PoolStats::PoolStats(SimPool8& table, IMatchResult start)
    : PoolPvpStats(table, std::move(start), 8)
    , m_pool(table)
{}

BallColor PoolStats::group(bool mine) const
{
    return mine ? m_myGroup : otherGroup(m_myGroup);
}

BallColor PoolStats::ballOn(bool mine) const
{
    // With seven of the group down, only the black remains to be played.
    return inBalls(mine).size() == ballsPerGroup ? BallColor::Black : group(mine);
}

ShotOutcome PoolStats::update()
{
    const ShotOutcome outcome = PoolPvpStats::update();
    BallColor& required = m_table.state().colorRequired;
    // The table names the group for the shooter, so solids won on the opponent's turn give the
    // local player stripes. Once set, the group stays.
    if (m_myGroup == BallColor::Any && (required == BallColor::Solid || required == BallColor::Strip))
        m_myGroup = m_myTurn ? required : otherGroup(required);
    // Black is left standing; anything else is put back to the shooter's group.
    if (required != BallColor::Black)
        required = group(m_myTurn);
    return outcome;
}

void PoolStats::onVisitBegun(bool afterTimeUp)
{
    PoolPvpStats::onVisitBegun(afterTimeUp);
    // The table still holds the previous shooter's colour, so it is replaced for the side now in
    // turn.
    m_table.state().colorRequired = ballOn(m_myTurn);
}

// Nine pots make a clearance here, against eight in 8-ball.
Pool9Stats::Pool9Stats(SimPool9& table, IMatchResult start)
    : PoolPvpStats(table, std::move(start), 9)
{}

} // namespace brix
