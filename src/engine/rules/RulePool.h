#pragma once

#include "engine/rules/Rule.h"

namespace brix {

class SimPool;

/// What the pool games share. Potted object balls never come back, and potting the wrong one is no foul.
class RulePool : public Rule {
public:
    using Rule::Rule;

protected:
    /// A shot must pot a ball or drive one to a cushion.
    bool hasTouchedWall() const;
    void removePottedBalls();
};

class RulePool8 final : public RulePool {
public:
    using RulePool::RulePool;

private:
    void judge() override;
    void prepareNextShot();
};

class RulePool9 final : public RulePool {
public:
    using RulePool::RulePool;

private:
    void judge() override;
};

/// Potting against the clock, on either table: any ball is on, and only a potted cue ball is a foul.
class RuleQuickFire final : public RulePool {
public:
    explicit RuleQuickFire(SimPool& table);

private:
    void judge() override;

    SimPool& m_pool;
};

} // namespace brix
