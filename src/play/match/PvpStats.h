#pragma once

#include "engine/sim/SimPool.h"
#include "engine/sim/SimSnooker.h"
#include "profile/IMatchResult.h"

namespace brix {

/// What a judged shot means for the match.
struct ShotOutcome {
    /// The result is final.
    bool decided = false;
    /// Snooker: the scores were level after the last black was potted or fouled, and it is back on its spot.
    bool respottedBlack = false;
    /// Snooker: the local player's visit reached 100, or 147, with this shot.
    bool myCentury = false;
    bool myMaximum = false;
};

/// Keeps the score of a match and the ball on, for a live match and a replay alike.
class PvpStats {
public:
    /// The statistics for the table's game. The table must outlive them.
    static std::unique_ptr<PvpStats> create(ISimulator& table, IMatchResult start);
    virtual ~PvpStats() = default;

    const IMatchResult& result() const { return m_result; }
    void setMeWin(bool won) { m_result.meWin = won; }
    bool myTurn() const { return m_myTurn; }
    const PlayerData& shooter() const { return m_myTurn ? m_result.me : m_result.op; }

    /// Takes in the shot that the table has just judged. Comes before the table's `resetTurn`.
    virtual ShotOutcome update() = 0;
    /// The other side comes to the table.
    void switchTurn(bool afterTimeUp) { beginVisit(!m_myTurn, afterTimeUp); }
    /// This side comes to the table, as a record says.
    void beginVisit(bool mine, bool afterTimeUp);
    /// Whose turn it is, as a record says, within a visit.
    void followTurn(bool mine);

protected:
    PvpStats(ISimulator& table, IMatchResult start);

    virtual void onVisitBegun(bool afterTimeUp) = 0;

    ISimulator& m_table;
    IMatchResult m_result;
    bool m_myTurn;
};

class SnookerPvpStats final : public PvpStats {
public:
    struct Side {
        int score = 0;
        int bestBreak = 0;
    };

    SnookerPvpStats(SimSnooker& table, IMatchResult start);

    const Side& side(bool mine) const { return mine ? m_mine : m_theirs; }
    /// The running break of the side in turn.
    int cbb() const { return m_currentBreak; }
    int pointsAvailable() const { return m_snooker.pointsAvailable(); }

    ShotOutcome update() override;

private:
    void onVisitBegun(bool afterTimeUp) override;
    void countCareer(const SimState& shot);
    bool onlyBlackLeft() const;

    SimSnooker& m_snooker;
    Side m_mine;
    Side m_theirs;
    int m_currentBreak = 0;
    /// Only the black was left when the shot began.
    bool m_blackAlone = false;
};

/// What 8-ball and 9-ball share: the end of the game, and the clearance.
class PoolPvpStats : public PvpStats {
public:
    ShotOutcome update() override;

protected:
    PoolPvpStats(ISimulator& table, IMatchResult start, int potsForClearance);

    void onVisitBegun(bool afterTimeUp) override;

private:
    int m_potsForClearance;
    int m_myVisits = m_myTurn ? 1 : 0;
    int m_myPots = 0;
};

class PoolStats final : public PoolPvpStats {
public:
    PoolStats(SimPool8& table, IMatchResult start);

    /// Solids or stripes; `Any` while the table is open.
    BallColor group(bool mine) const;
    std::vector<int> inBalls(bool mine) const { return m_pool.getInBallsByColor(group(mine)); }
    /// The group, or the black once all seven are down.
    BallColor ballOn(bool mine) const;

    ShotOutcome update() override;

private:
    void onVisitBegun(bool afterTimeUp) override;

    SimPool8& m_pool;
    BallColor m_myGroup = BallColor::Any;
};

class Pool9Stats final : public PoolPvpStats {
public:
    Pool9Stats(SimPool9& table, IMatchResult start);
};

} // namespace brix
