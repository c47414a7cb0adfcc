#pragma once

#include "stage/Clip.h"
#include "ui/Services.h"

namespace brix {

class PlayerData;

/// One of the two players of a match, about its origin: picture, name and level.
class PlayerCard final : public Clip {
public:
    /// For an opponent who has not been found yet.
    PlayerCard(Clip& parent, Services& services);
    PlayerCard(Clip& parent, Services& services, const PlayerData& player);

    void setPlayer(const PlayerData& player);
    /// Marks the winner: a turning light behind the card, and a banner that drops onto it.
    Tween& crown();

private:
    void fill(const Text& name, const Text& level);

    Services& m_services;
    Clip& m_behind = add<Clip>({});
    Clip& m_face = add<Clip>({});
};

} // namespace brix
