#pragma once

#include "catalog/Currency.h"
#include "engine/sim/SimType.h"
#include "platform/Text.h"

namespace brix {

class Random;

struct CueRow {
    /// The `max` of a cue whose level bars have their full length.
    static constexpr int fullBars = 10;

    /// 0 is the default cue, which every player has.
    int id = 0;
    Text name;
    /// The power and aim levels before any upgrade.
    int plvl = 1;
    int alvl = 1;
    int price = 0;
    /// The length of the level bars, in tenths.
    int max = fullBars;
    Currency price_type = Currency::Cash;

    /// Upgrades are offered while a level is below this.
    int topLevel() const { return max + 1; }
};

/// 8-ball and 9-ball share their tables.
enum class TableFamily { Snooker, Pool };

constexpr TableFamily familyOf(SimType game)
{
    return game == SimType::Snooker ? TableFamily::Snooker : TableFamily::Pool;
}

struct ThemeRow {
    Text name;
    /// In cash.
    int price = 0;
};

/// What the shop sells.
namespace ShopConfig {

/// Cues have the ids 1 to `cueCount` and the shop positions 0 to `cueCount` - 1, in a different order.
inline constexpr int cueCount = 126;
/// Each family's themes have the ids 1 to `themeCount`; 0 is the default cloth.
inline constexpr int themeCount = 12;

/// The default cue's row for an id that the shop does not sell.
const CueRow& getCueDefine(int cueID);
/// Null outside the shop's positions.
const CueRow* getCueDefineByOrder(int position);
const CueRow& randomTrialCue(Random& random);

/// Null for the default cloth and any other id that is not for sale.
const ThemeRow* getThemeDefine(TableFamily family, int themeID);

} // namespace ShopConfig
} // namespace brix
