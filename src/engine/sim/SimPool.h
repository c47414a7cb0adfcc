#pragma once

#include "engine/sim/BaseSimulator.h"

#include <span>

namespace brix {

/// What the 8-ball and the 9-ball table share: the rack, ball in hand after any foul, and quick fire.
class SimPool : public BaseSimulator {
public:
    struct RackPlace {
        int number;
        int row;
        /// Pixels further back than a close-packed rack would have it.
        int slack;
        /// Ball radii from the long centre line.
        int across;
    };

    void resetTurn() override;

    /// The numbers of the object balls potted so far, in the order they dropped, each once.
    const std::vector<int>& pocketedBalls() const { return m_pocketed; }

    /// Judges a quick-fire shot, in place of `applyRule`, and re-racks when at most one ball is left.
    void applyQuickFireRule();
    /// Refills the rack around the balls that are still on the table.
    void reRack();
    /// Counts the racks, from 1.
    int rack() const { return m_rack; }

protected:
    SimPool(SimType type, const TableSetup& setup, std::span<const RackPlace> places);

private:
    Box robotPlaceBox() const override;
    void morePottedBall(const BallBase& ball) override;
    void lessPottedBall(const BallBase& ball) override;
    void fillRack();

    std::span<const RackPlace> m_places;
    std::vector<int> m_pocketed;
    int m_rack = 1;
};

class SimPool8 final : public SimPool {
public:
    explicit SimPool8(const TableSetup& setup = {});

    void applyRule() override;
    /// The potted solids or stripes, in the order they dropped; empty for any other key.
    std::vector<int> getInBallsByColor(BallColor group) const;
};

class SimPool9 final : public SimPool {
public:
    explicit SimPool9(const TableSetup& setup = {});

    void applyRule() override;
};

} // namespace brix
