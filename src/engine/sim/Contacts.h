#pragma once

#include "engine/physics/World.h"

namespace brix {

class BallBase;
class BaseSimulator;

/// What the contacts of one step mean to the game: the cushions' own rebound, the marks that the rules
/// read, the sounds, and the balls that start to drop.
class Contacts final : public ContactListener {
public:
    explicit Contacts(BaseSimulator& table);

    /// The balls that reached a pocket, in that order.
    const std::vector<BallBase*>& potted() const { return m_potted; }

    void onWallContact(Body& body, Vec2 normal, double speed) override;
    void onBallContact(Body& first, Body& second, Vec2 normal, double impulse, double speed) override;
    void onPocketContact(Body& body, Vec2 pocket) override;

private:
    BallBase& ballOf(const Body& body);

    BaseSimulator& m_table;
    std::vector<BallBase*> m_potted;
};

} // namespace brix
