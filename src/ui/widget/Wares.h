#pragma once

#include "art/Button.h"
#include "catalog/Progression.h"
#include "catalog/ShopConfig.h"

// What the shop, the list of cues and the gifts show alike.

namespace brix {

class GlobalDatas;
class Pips;

constexpr Token tokenOf(Currency currency)
{
    return currency == Currency::Coin ? Token::Coin : Token::Cash;
}

/// A game whose table belongs to the family.
constexpr SimType gameOf(TableFamily family)
{
    return family == TableFamily::Snooker ? SimType::Snooker : SimType::Pool8;
}

/// A count of things held; "N" above 99.
Text heldCount(int count);
/// At the highest VIP level cues and themes are free, and taken without a question.
bool waresAreFree(const GlobalDatas& datas);

enum class Ownership { ForSale, Owned, InUse };

Ownership ownershipOfCue(const GlobalDatas& datas, int cueId);

/// Makes a button show a price, "Use" or "In use".
void showPrice(Button& button, Currency currency, const Text& price);
void showOffer(Button& button, Ownership ownership, Currency currency, const Text& price);

/// One of a cue's two levels: a caption before a row of cells that begins at the origin.
class CueLevelBar final : public Clip {
public:
    /// The row is as long as the cue allows.
    CueLevelBar(Clip& parent, CueTrait trait, const CueRow& cue, int level);

    int level() const { return m_level; }

private:
    int m_level;
};

} // namespace brix
