#pragma once

#include "catalog/PvpMode.h"
#include "stage/Clip.h"

// The cards of the main menu, each about its origin.

namespace brix {

class Control;

inline constexpr QSizeF entryCardSize(324, 340);

/// An online room as the menu offers it.
struct Room {
    PvpMode mode;
    /// The levels that may enter; 0 for no limit.
    int lowestLevel = 0;
    int highestLevel = 0;

    bool isTooLow(int level) const { return level < lowestLevel; }
    bool isTooHigh(int level) const { return highestLevel > 0 && level > highestLevel; }
};

inline constexpr Room rooms[] = {
    {.mode = PvpMode::Novice, .highestLevel = 24}, {.mode = PvpMode::Regular},
    {.mode = PvpMode::Expert, .lowestLevel = 20},  {.mode = PvpMode::Hardcore, .lowestLevel = 50},
    {.mode = PvpMode::Friend, .lowestLevel = 25},
};

Text nameOf(PvpMode mode);

/// A game's tab, or without a game that of the replays.
class MenuTab final : public Clip {
public:
    MenuTab(Clip& parent, std::optional<SimType> game);

    void setOpen(bool open) { m_highlight->setVisible(open); }

private:
    Clip* m_highlight = nullptr;
};

/// `trainingLevel` gives the progress that snooker's card shows.
Control& addTrainingCard(Clip& parent, const QString& name, SimType game, int themeId, int trainingLevel);
Control& addRoomCard(Clip& parent, const QString& name, SimType game, const Room& room, int playerLevel);
Clip& addEmptySlotCard(Clip& parent, const QString& name);

} // namespace brix
