#pragma once

#include "ui/widget/Taps.h"
#include "ui/widget/Wares.h"

namespace brix {

/// A cue in the shop, about its origin. Its button buys or uses it; the rest of the row previews it.
class ItemShopCue final : public Clip {
public:
    static constexpr int perPage = 6;

    /// Fills a page, counted from 0, with its rows "c0" to "c5".
    static void getCuesShopPage(Clip& page, int number, Services& services, Taps& taps);

    ItemShopCue(Clip& parent, Services& services, Taps& taps, const CueRow& cue);

    int cueID() const { return m_cue.id; }

private:
    void onClick();
    void refresh();

    Services& m_services;
    const CueRow& m_cue;
    Button* m_button = nullptr;
};

/// A table theme in the shop, about its origin. Its picture previews it.
class ItemShopTable final : public Clip {
public:
    static constexpr int perPage = 4;

    /// Fills a page, counted from 0, with its slots "t1" to "t4".
    static void getTablesShopPage(Clip& page, int number, TableFamily family, Services& services, Taps& taps);

    ItemShopTable(Clip& parent, Services& services, Taps& taps, TableFamily family, int themeId);

private:
    Ownership ownership() const;
    void onClick();
    void refreshPage();
    void refresh();

    Services& m_services;
    TableFamily m_family;
    int m_themeId;
    const ThemeRow& m_theme = *ShopConfig::getThemeDefine(m_family, m_themeId);
    Button* m_button = nullptr;
};

/// The shop's page of aids: sights, snooker solvers and the all-round privilege.
class ShopAids final : public Clip {
public:
    ShopAids(Clip& parent, Services& services, Taps& taps);

private:
    void showPrivilege();

    Services& m_services;
    Button* m_btnSuperme = nullptr;
    Label* m_timeLeft = nullptr;
};

} // namespace brix
