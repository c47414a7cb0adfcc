/*
 * Shows one cue as a row and handles its use, purchase and upgrades. setData rebuilds the whole
 * row from the profile, while showUse only refreshes the main button and also runs on each
 * cueChanged signal. Taps go to useThis or upgradeThis, which act at once or ask for confirmation
 * and pass setData on as the callback.
 */
#include "ui/panel/ItemMyCue.h"

#include "art/Cues.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "sdk/Moth.h"
#include "ui/popup/PopUpConfirm.h"

namespace brix {
namespace {

/// A stored expiry may be anything, and no trial lasts longer than this.
constexpr double longestTrialMs = 1e12;

Text expiryText(Moth& moth, double expiry)
{
    // The time left is measured against the server's clock. The cap keeps the later rounding and
    // addition within 64 bits, whatever expiry was stored.
    const double left = std::min(expiry - moth.ServerTime(), longestTrialMs);
    if (left <= 0)
        return {"Expired!", "已到期!"};
    // The time left is added to the device's clock, so the date fits the calendar the player sees:
    // expiry 5000 at server time 2000 leaves 3000, and at device time 10000 the end is 13000.
    const QDateTime end =
        QDateTime::fromMSecsSinceEpoch(moth.platform().clock.deviceTime() + std::llround(left));
    return Text{"Expire: ", "到期: "} + end.toString("yyyy/M/d");
}

} // namespace

// m_cue is looked up by its own initialiser from m_cueId, so m_cueId must stay declared before it.
ItemMyCue::ItemMyCue(Clip& parent, Services& services, Taps& taps, int cueId)
    : Clip(parent)
    , m_services(services)
    , m_taps(taps)
    , m_cueId(cueId)
{
    setData();
    connect(&services.profile.events, &DataEventManager::cueChanged, this, &ItemMyCue::showUse);
}

void ItemMyCue::setData()
{
    removeParts();
    add<Panel>({}, centredBox(820, 92), PanelLook::Row, 12);
    add<Label>("cueName", m_cueId == 0 ? Text{"Default Cue", "默认球杆"} : m_cue.name,
               TextStyle{.size = 19, .bold = true, .align = Align::Left, .width = 340})
        .at(-394, -20);
    add<CuePicture>("cueImg", m_cueId, 350).at(-219, 16);

    const auto trial = m_services.profile.datas.trial();
    const bool onTrial = trial && trial->id == m_cueId;
    if (onTrial) {
        add<Label>("expire", expiryText(m_services.moth, trial->expiry),
                   TextStyle{.size = 15, .color = palette::brass, .width = 124, .height = 44})
            .at(212, 0);
    }
    // removeParts has taken the former button away, so m_button must point to the new one before
    // showUse writes to it.
    m_button = &add<Button>("b", Text(), ButtonStyle{.width = 112, .height = 42}).at(342, 0);
    m_taps.on(*m_button, [this] { useThis(); });
    showUse();
    // Cue 0, the default one, has no trait bars and no upgrades.
    if (m_cueId != 0) {
        addTrait(CueTrait::Power, -20, onTrial);
        addTrait(CueTrait::Aim, 20, onTrial);
    }
}

void ItemMyCue::addTrait(CueTrait trait, double y, bool onTrial)
{
    const GlobalDatas& datas = m_services.profile.datas;
    const QString name = trait == CueTrait::Power ? "Power" : "Aim";
    const int level = datas.getCueLevel(m_cueId, trait);
    add<CueLevelBar>("cue" + name, trait, m_cue, level).at(22, y);
    // A cue on trial can't be upgraded, and the expiry text stands where the upgrade buttons would
    // be.
    if (onTrial)
        return;

    Button& button =
        add<Button>("btnUpgrade" + name, Text{"Max", "满级"}, ButtonStyle{Tone::Dark, 124, 32}).at(212, y);
    // At the top level the button stays disabled and keeps its "Max" caption; below it, the
    // caption gives way to the price in coins.
    button.setEnabled(level < m_cue.topLevel());
    if (button.isEnabled()) {
        button.setToken(Token::Coin);
        button.setText(Text::number(datas.cueUpgradeCost(m_cueId, trait)));
    }
    m_taps.on(button, [this, trait] { upgradeThis(trait); });
}

void ItemMyCue::showUse()
{
    showOffer(*m_button, ownershipOfCue(m_services.profile.datas, m_cueId), m_cue.price_type,
              Text::number(m_cue.price));
}

// Ownership is read again at the tap, as it may have changed since the row was built. When wares
// are free the cue is added without a confirmation. For a state other than owned or for sale,
// nothing happens.
void ItemMyCue::useThis()
{
    GlobalDatas& datas = m_services.profile.datas;
    const Ownership ownership = ownershipOfCue(datas, m_cueId);
    if (ownership == Ownership::Owned) {
        datas.setCc(m_cueId);
    } else if (ownership == Ownership::ForSale && waresAreFree(datas)) {
        datas.setCc(m_cueId);
        datas.addCue(m_cueId);
        setData();
    } else if (ownership == Ownership::ForSale) {
        m_services.confirm.confirmBuyCue(m_cueId, this, [this] { setData(); });
    }
}

void ItemMyCue::upgradeThis(CueTrait trait)
{
    const GlobalDatas& datas = m_services.profile.datas;
    if (datas.cueUpgradeCost(m_cueId, trait) < datas.coin())
        m_services.confirm.confirmUpgradeCue(m_cueId, trait, this, [this] { setData(); });
}

} // namespace brix
