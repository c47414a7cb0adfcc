#pragma once

#include "server/Environment.h"

#include <algorithm>

namespace brix::server {

/// Bounds a flood: a budget that refills at a steady rate and holds five seconds' worth.
class Allowance {
public:
    explicit Allowance(double perSecond)
        : m_perSecond(perSecond)
    {}

    /// False, and spends nothing, when less than `amount` is left.
    bool spend(double amount, Time now)
    {
        m_spent = spentAt(now);
        m_at = now;
        if (m_spent + amount > m_perSecond * burstSeconds)
            return false;
        m_spent += amount;
        return true;
    }

    bool isFull(Time now) const { return spentAt(now) == 0; }

private:
    static constexpr double burstSeconds = 5;

    double spentAt(Time now) const
    {
        const std::chrono::duration<double> passed = std::max(now - m_at, Time::zero());
        return std::max(0.0, m_spent - passed.count() * m_perSecond);
    }

    double m_perSecond;
    double m_spent = 0;
    Time m_at{};
};

} // namespace brix::server
