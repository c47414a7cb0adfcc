#pragma once

#include "engine/sim/SimType.h"
#include "platform/Json.h"
#include "stage/Clip.h"
#include "ui/Services.h"

namespace brix {

class Button;

/// A recorded match on a card, about its origin: the game, the date, both players and the winner.
class ItemMatch final : public Clip {
public:
    static constexpr double width = 324;

    ItemMatch(Clip& parent, Services& services, const Json& record, const QString& date, double height);

    /// Disabled for a record of no known game.
    Button& playBtn() const { return *m_playBtn; }

private:
    void addPlayer(Services& services, const QString& side, const Json& player, bool won, double x);

    Button* m_playBtn = nullptr;
};

} // namespace brix
