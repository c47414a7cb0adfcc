/*
 * Builds the shop's pages of cues, tables and aids. Page functions fill a clip from the caller
 * with cue rows or table slots, and each item then works from the shared profile. A tap on an
 * item's button looks up its ownership afresh, then takes it for free, hands the sale to the
 * confirm popup, switches to it if owned, or does nothing if it is in use. Cue rows and aid counts
 * are redrawn by profile signals, a table slot redraws its whole page itself, and the all-round
 * timer is read on every frame.
 */
#include "ui/panel/ShopItems.h"

#include "art/Cues.h"
#include "art/Emblems.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "ui/popup/PopUpBuyAllRound.h"
#include "ui/popup/PopUpConfirm.h"
#include "ui/popup/PopUpPreview.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

constexpr ButtonStyle offerStyle{.width = 112, .height = 40};
constexpr TextStyle nameStyle{.size = 17, .bold = true, .align = Align::Left, .width = 200};

// Cues and tables both take their price from here, so a free shop reads the same on either. The
// aids don't use it and print their fixed price.
Text priceText(const GlobalDatas& datas, int price)
{
    return waresAreFree(datas) ? Text{"Free", "免费"} : Text::number(price);
}

// Leaves the bottom of the card empty: the panel reaches down to y 220, and the callers put the
// stock line at 117 and a button at 172.
Clip& addAidCard(Clip& page, double x, const QColor& color, EmblemKind emblem, const Text& name,
                 const Text& use)
{
    Clip& card = page.add<Clip>({}).at(x, 0);
    card.add<Panel>({}, centredBox(226, 440), color);
    card.add<Emblem>({}, emblem, 150).at(0, -118);
    card.add<Label>({}, name, TextStyle{.size = 22, .bold = true, .width = 204}).at(0, -12);
    card.add<Label>({}, use,
                    TextStyle{.size = 15, .color = faded(palette::text, 0.8), .width = 194, .height = 84})
        .at(0, 50);
    return card;
}

// The button starts without a caption. The caller gives it a price or a word.
Button& addAidButton(Clip& card, const QString& name)
{
    return card.add<Button>(name, Text(), ButtonStyle{.width = 160, .height = 46}).at(0, 172);
}

/// Shows how many of an aid are held, and bounces when that changes.
void addStock(Clip& card, const QString& name, Profile& profile, int (GlobalDatas::*held)() const,
              void (DataEventManager::*changed)())
{
    card.add<Panel>({}, QRectF(-80, 100, 160, 34), PanelLook::Well, 17);
    card.add<Label>({}, Text{"You have", "持有"},
                    TextStyle{.size = 15, .color = palette::quiet, .align = Align::Left})
        .at(-64, 117);
    // Runs again long after this function has returned, so it holds a reference to the profile's
    // data and a copy of `held`, and nothing of this call's own parameters.
    const auto count = [&datas = profile.datas, held] { return heldCount((datas.*held)()); };
    Label& label = card.add<Label>(name, count(), TextStyle{.size = 20, .bold = true}).at(52, 117);
    // The label is also the receiver, so the connection ends with the label that it writes to.
    QObject::connect(&profile.events, changed, &label, [&label, count] {
        label.setText(count());
        // The new count is set first; then the label shrinks to 0.7 and grows back, 0.3 seconds
        // each way.
        label.tween(0.3).scale(0.7).ease(Ease::BounceOut).then([&label] {
            label.tween(0.3).scale(1).ease(Ease::BounceOut);
        });
    });
}

} // namespace

void ItemShopCue::getCuesShopPage(Clip& page, int number, Services& services, Taps& taps)
{
    for (int row = 0; row < perPage; ++row) {
        // Page 1 asks for the cues of order 6 to 11. An order without a cue leaves its row out, so
        // the last page may be short. Rows are 80 apart, from y -200 to 200, which leaves 8
        // between rows of 72.
        if (const CueRow* cue = ShopConfig::getCueDefineByOrder(number * perPage + row))
            page.add<ItemShopCue>("c" + QString::number(row), services, taps, *cue).at(0, (row - 2.5) * 80);
    }
}

ItemShopCue::ItemShopCue(Clip& parent, Services& services, Taps& taps, const CueRow& cue)
    : Clip(parent)
    , m_services(services)
    , m_cue(cue)
{
    // Comes before the panel, which takes its size from box().
    setBox(centredBox(712, 72));
    add<Panel>({}, box(), PanelLook::Row, 12);
    add<Label>("n", cue.name, nameStyle).at(-340, -16);
    add<CuePicture>("c", cue.id, 380).at(-150, 14);
    add<CueLevelBar>("powerLvl", CueTrait::Power, cue, cue.plvl).at(108, -12);
    add<CueLevelBar>("aimLvl", CueTrait::Aim, cue, cue.alvl).at(108, 12);
    m_button = &add<Button>("b", Text(), offerStyle).at(288, 0);
    refresh();

    // onClick() doesn't redraw the row. Each row listens for itself, so the one that loses its
    // mark is redrawn as well as the one that gains it.
    connect(&services.profile.events, &DataEventManager::cueChanged, this, &ItemShopCue::refresh);
    // No tap sound here, because onClick() plays it in the branches that want it.
    taps.on(
        *m_button, [this] { onClick(); }, TapSound::None);
    taps.on(
        *this, [this] { m_services.open<PopUpPreview>(m_cue); }, TapSound::None);
}

void ItemShopCue::onClick()
{
    GlobalDatas& datas = m_services.profile.datas;
    const Ownership ownership = ownershipOfCue(datas, m_cue.id);
    // A free cue skips the popup: one tap both puts it to use and adds it to the owned ones.
    if (ownership == Ownership::ForSale && waresAreFree(datas)) {
        datas.setCc(m_cue.id);
        datas.addCue(m_cue.id);
    } else if (ownership == Ownership::ForSale) {
        m_services.sound.playButtonSound();
        // Nothing is bought yet. The popup gets the cue's id and carries the sale on, and the row
        // waits for cueChanged.
        m_services.confirm.confirmBuyCue(m_cue.id, this, {});
    } else if (ownership == Ownership::Owned) {
        // A cue that is already in use matches none of the branches, so its tap is silent and
        // changes nothing.
        m_services.sound.playButtonSound();
        datas.setCc(m_cue.id);
    }
}

void ItemShopCue::refresh()
{
    const GlobalDatas& datas = m_services.profile.datas;
    showOffer(*m_button, ownershipOfCue(datas, m_cue.id), m_cue.price_type, priceText(datas, m_cue.price));
}

void ItemShopTable::getTablesShopPage(Clip& page, int number, TableFamily family, Services& services,
                                      Taps& taps)
{
    for (int slot = 0; slot < perPage; ++slot) {
        // Theme ids count from 1 here: page 0 holds 1 to 4, page 1 holds 5 to 8. Slots run left to
        // right and then down, so slot 2 sits at (-180, 120).
        page.add<ItemShopTable>("t" + QString::number(slot + 1), services, taps, family,
                                number * perPage + slot + 1)
            .at(slot % 2 == 0 ? -180 : 180, slot < 2 ? -120 : 120);
    }
}

// The id must belong to a defined theme, as the initialiser of m_theme dereferences the lookup.
// That initialiser reads m_family and m_themeId, so both have to stay declared before it.
ItemShopTable::ItemShopTable(Clip& parent, Services& services, Taps& taps, TableFamily family, int themeId)
    : Clip(parent)
    , m_services(services)
    , m_family(family)
    , m_themeId(themeId)
{
    add<Panel>({}, centredBox(352, 232), PanelLook::Row, 14);
    Clip& picture = add<TablePicture>("d", gameOf(family), themeId, 306).at(0, -26);
    add<Label>("n", m_theme.name, nameStyle).at(-156, 86);
    m_button = &add<Button>("b", Text(), offerStyle).at(104, 85);
    refresh();

    taps.on(
        picture, [this] { m_services.open<PopUpPreview>(m_family, m_themeId); }, TapSound::None);
    taps.on(
        *m_button, [this] { onClick(); }, TapSound::None);
}

Ownership ItemShopTable::ownership() const
{
    const GlobalDatas& datas = m_services.profile.datas;
    // Tested before the list of owned tables, so the theme in use counts as InUse whether or not
    // it is in that list.
    if (datas.ct(m_family) == m_themeId)
        return Ownership::InUse;
    return std::ranges::count(datas.allTables(m_family), m_themeId) > 0 ? Ownership::Owned
                                                                        : Ownership::ForSale;
}

void ItemShopTable::onClick()
{
    if (ownership() == Ownership::InUse)
        return;
    m_services.sound.playButtonSound();
    GlobalDatas& datas = m_services.profile.datas;
    // Only a table that must be paid for goes through the popup, which gets refreshPage() as its
    // callback. Owned and free ones go on below and are put to use at once.
    if (ownership() == Ownership::ForSale && !waresAreFree(datas))
        return m_services.confirm.confirmBuyTable(m_themeId, m_family, this, [this] { refreshPage(); });
    datas.setCt(m_family, m_themeId);
    datas.addTable(m_themeId, m_family);
    refreshPage();
}

// Choosing one table changes the button of the one used before, so every slot of the page is
// redrawn and not just this one.
void ItemShopTable::refreshPage()
{
    // The cast is unchecked: a page may hold nothing but ItemShopTable parts. Any other clip added
    // to it would break this loop.
    for (Clip* slot : parentClip()->parts())
        static_cast<ItemShopTable*>(slot)->refresh();
}

void ItemShopTable::refresh()
{
    // A theme is priced in cash, whereas a cue names its own currency in price_type.
    showOffer(*m_button, ownership(), Currency::Cash, priceText(m_services.profile.datas, m_theme.price));
}

ShopAids::ShopAids(Clip& parent, Services& services, Taps& taps)
    : Clip(parent)
    , m_services(services)
{
    // Captures by reference, so it may only be called inside this constructor. The tap handler
    // within it lives longer and therefore takes its own copy of `item`.
    const auto sell = [&](Clip& card, const QString& name, ShopItem item) {
        Button& button = addAidButton(card, name);
        showPrice(button, Currency::Cash, Text::number(PopUpConfirm::itemPrice));
        taps.on(button, [&confirm = services.confirm, item] { confirm.confirmBuyItem(item); });
    };
    Clip& sights = addAidCard(
        *this, -243, rgb(0x2f6fb0), EmblemKind::Sight, {"20 sights", "瞄准器 × 20"},
        {"Each shows the object ball's whole path for one shot.", "每个可在一杆中显示目标球的完整路线。"});
    addStock(sights, "iAim", services.profile, &GlobalDatas::aim, &DataEventManager::aimChanged);
    sell(sights, "bAim", ShopItem::Aim);

    Clip& solvers = addAidCard(*this, 0, rgb(0x2c8a58), EmblemKind::Solver, {"10 solvers", "解球器 × 10"},
                               {"Each shows the cue ball's way off the cushions for one shot.",
                                "每个可在一杆中显示白球碰库后的路线。"});
    addStock(solvers, "iUnsnooker", services.profile, &GlobalDatas::unsnooker,
             &DataEventManager::unsnookerChanged);
    sell(solvers, "bunSnooker", ShopItem::Unsnooker);

    Clip& privilege = addAidCard(*this, 243, rgb(0x7a4bb0), EmblemKind::Privilege, {"All-round", "全能器"},
                                 {"Both guides on every shot, for a day, a week or a month.",
                                  "每一杆都有两种辅助线，可选一天、一周或一个月。"});
    // Opens a popup with a choice instead of selling directly, so this button shows a word where
    // the others show a price.
    m_btnSuperme = &addAidButton(privilege, "bSuperme");
    m_btnSuperme->setTone(Tone::Brass);
    m_btnSuperme->setText({"Try", "试试"});
    taps.on(*m_btnSuperme, [this] { m_services.open<PopUpBuyAllRound>(); });
    // Shares its place with the button above; showPrivilege() lets just one of them be seen.
    m_timeLeft = &privilege
                      .add<Label>("ltime", Text(),
                                  TextStyle{.size = 24, .bold = true, .color = palette::brass, .width = 200})
                      .at(0, 172);
    showPrivilege();
    // The time left runs down without any signal being awaited here, so it is read anew on each
    // frame. That also brings the button back once the privilege has run out.
    onFrame([this] { showPrivilege(); });
}

void ShopAids::showPrivilege()
{
    const GlobalDatas& datas = m_services.profile.datas;
    m_btnSuperme->setVisible(!datas.superme());
    m_timeLeft->setVisible(datas.superme());
    m_timeLeft->setText(datas.supermeLeft());
}

} // namespace brix
