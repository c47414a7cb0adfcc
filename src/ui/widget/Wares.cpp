/*
 * Turns what the player holds into what buttons and labels show. A cue's ownership is worked out
 * first and then decides between a price and a word on the button.
 */
#include "ui/widget/Wares.h"

#include "art/Gauges.h"
#include "profile/GlobalDatas.h"

namespace brix {

Text heldCount(int count)
{
    return count > 99 ? "N" : Text::number(count);
}

bool waresAreFree(const GlobalDatas& datas)
{
    return datas.hasVipLevel(3);
}

Ownership ownershipOfCue(const GlobalDatas& datas, int cueId)
{
    // This test comes first, since a cue in use may be owned as well and would come out as
    // `Owned`.
    if (cueId == datas.cc())
        return Ownership::InUse;
    return cueId == 0 || datas.validCue(cueId) ? Ownership::Owned : Ownership::ForSale;
}

void showPrice(Button& button, Currency currency, const Text& price)
{
    button.setTone(currency == Currency::Coin ? Tone::Brass : Tone::Go);
    button.setToken(tokenOf(currency));
    button.setText(price);
}

void showOffer(Button& button, Ownership ownership, Currency currency, const Text& price)
{
    if (ownership == Ownership::ForSale)
        return showPrice(button, currency, price);
    const bool inUse = ownership == Ownership::InUse;
    button.setTone(inUse ? Tone::Outline : Tone::Neutral);
    // Clears the token that an earlier `showPrice` may have left on the button.
    button.setToken({});
    button.setText(inUse ? Text{"In use", "使用中"} : Text{"Use", "使用"});
}

CueLevelBar::CueLevelBar(Clip& parent, CueTrait trait, const CueRow& cue, int level)
    : Clip(parent)
    , m_level(level)
{
    const bool power = trait == CueTrait::Power;
    add<Label>({}, power ? Text{"Power", "力度"} : Text{"Aim", "瞄准"},
               TextStyle{.size = 14, .color = palette::quiet, .align = Align::Right})
        .at(-7, 0);
    // With a `max` of 5 and a top level of 8, level 3 gives 5 cells, level 6 gives 6 and level 9
    // gives 8. `clamp` requires that `max` is not above the top level.
    Pips& pips = add<Pips>({}, power ? palette::power : palette::aim, level,
                           std::clamp(level, cue.max, cue.topLevel()));
    // Shifts the row by half its width, so that it begins at the origin instead of lying about it.
    pips.setX(pips.box().width() / 2);
}

} // namespace brix
