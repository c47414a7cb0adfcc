#pragma once

#include "ui/widget/Taps.h"
#include "ui/widget/Wares.h"

namespace brix {

/// One of the player's cues, about its origin: to be used, upgraded or, after its trial, bought.
class ItemMyCue final : public Clip {
public:
    static constexpr double pitch = 100;

    ItemMyCue(Clip& parent, Services& services, Taps& taps, int cueId);

private:
    void setData();
    void addTrait(CueTrait trait, double y, bool onTrial);
    void showUse();
    void useThis();
    void upgradeThis(CueTrait trait);

    Services& m_services;
    Taps& m_taps;
    int m_cueId;
    const CueRow& m_cue = ShopConfig::getCueDefine(m_cueId);
    Button* m_button = nullptr;
};

} // namespace brix
