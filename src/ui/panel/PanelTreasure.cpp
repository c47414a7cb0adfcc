/*
 * Shows the coin and cash balances and, beneath them, two offers that slide in from the right
 * edge: a waiting gift or a video for free coins. The balances refresh on the profile's signals. A
 * tap on an offer parks it off screen first and only then opens the gift or plays the video; when
 * that is over, the panel looks for something to offer again. Callbacks that need the panel are
 * wrapped in whileAlive, since it may have gone by then.
 */
#include "ui/panel/PanelTreasure.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpGiftBox.h"
#include "ui/popup/PopUpReferer.h"

namespace brix {
namespace {

// The panel's origin is the right edge of the screen.
constexpr double fullHeight = 230;
// An offer is 156 wide, so at -86 it spans -164 to -8, just inside the screen's edge, and at 100
// it spans 22 to 178, wholly outside.
constexpr double offeredX = -86;
constexpr double parkedX = 100;

Clip& addOffer(Clip& panel, const QString& name, double y, EmblemKind emblem, const Text& caption)
{
    const QRectF area = centredBox(156, 64);
    Control& button = panel.add<Control>(name, area).at(parkedX, y);
    button.face().add<Panel>({}, area, PanelLook::Framed);
    button.face().add<Emblem>({}, emblem, 58).at(-42, 0);
    button.face()
        .add<Label>({}, caption, TextStyle{.size = 20, .bold = true, .color = palette::brass, .width = 80})
        .at(28, 0);
    button.setVisible(false);
    return button;
}

void offer(Clip& button, double seconds = 0.3)
{
    button.setVisible(true);
    button.setEnabled(true);
    button.tween(seconds).delay(0.01).x(offeredX);
}

// The button is disabled at once, so a second tap during the slide can't start the action twice.
// It is hidden before the action runs.
void park(Clip& button, Callback then)
{
    button.setEnabled(false);
    button.tween(0.3).x(parkedX).then([&button, then = std::move(then)] {
        button.setVisible(false);
        then();
    });
}

// Grows to 1.3, shrinks to 0.7 and settles at 1. The scales are absolute, and step is copied into
// each callback because pulse has returned by then.
void pulse(Clip& icon)
{
    const auto step = [&icon](double scale) -> Tween& {
        return icon.tween(0.3).scale(scale).ease(Ease::BounceOut);
    };
    step(1.3).then([step] { step(0.7).then([step] { step(1); }); });
}

constexpr int balanceSize = 20;

} // namespace

PanelTreasure::PanelTreasure(Services& services)
    : SlidingPanel(services)
    , m_btnGift(addOffer(*this, "btnGift", 102, EmblemKind::Gift, {"Gift", "礼物"}))
    , m_freeCoins(addOffer(*this, "freeCoins", 176, EmblemKind::Coins, {"Free", "免费"}))
{
    addBalance("coin", Token::Coin, {-378, 7, 184, 46}, -212, &DataEventManager::coinChanged);
    addBalance("cash", Token::Cash, {-182, 7, 174, 46}, -56, &DataEventManager::cashChanged);
    taps().on(add<RoundButton>("btnFreeCash", glyph::plus, 32, Tone::Go).at(-31, 29),
              [&services] { services.open<PopUpReferer>(); });
    taps().on(m_btnGift, [this] { park(m_btnGift, [this] { openGift(); }); });
    taps().on(m_freeCoins, [this] { park(m_freeCoins, [this] { playVideo(); }); });
    keepPresses();

    connect(&services.profile.events, &DataEventManager::bonusChanged, this, [this] { offer(m_btnGift); });
    // The first offer waits for the panel's own complete signal.
    connect(this, &SlidingPanel::complete, this, &PanelTreasure::setupGift);
    const double right = services.view.screen_width();
    // The origin is placed at the right edge, which is why the parts have negative x.
    slideIn({right, -fullHeight * scale()}, {right, 5});
}

void PanelTreasure::addBalance(const QString& name, Token token, const QRectF& area, double textRight,
                               void (DataEventManager::*changed)())
{
    add<Panel>({}, area, PanelLook::Plain, area.height() / 2);
    Icon& icon = add<Icon>("i" + name, token, 37).at(area.left() + 26, area.center().y());
    // The text gets the room between the icon and textRight, with 46 kept for the icon: 120 for
    // coins, 80 for cash.
    const TextStyle style{
        .size = balanceSize, .bold = true, .align = Align::Right, .width = textRight - area.left() - 46};
    Label& amount = add<Label>(name, Text(), style).at(textRight, area.center().y());
    // The label must be in the list before the first refresh, or matchBalances would miss it.
    m_balances.push_back(&amount);
    const auto refresh = [this, &icon, &amount, token, &datas = services().profile.datas] {
        amount.setNumber(token == Token::Coin ? datas.coin() : datas.cash());
        matchBalances();
        pulse(icon);
    };
    refresh();
    connect(&services().profile.events, changed, this, refresh);
}

void PanelTreasure::matchBalances()
{
    const auto setSize = [](Label& balance, int size) {
        TextStyle style = balance.style();
        style.size = size;
        balance.setStyle(style);
    };
    int size = balanceSize;
    // Each label goes back to full size first, so that fontSize tells what fits its present
    // amount; otherwise a size once reduced could never grow again. If one fits at 20 and the
    // other at 16, both get 16.
    for (Label* balance : m_balances) {
        setSize(*balance, balanceSize);
        size = std::min(size, balance->fontSize());
    }
    for (Label* balance : m_balances)
        setSize(*balance, size);
}

// A waiting gift comes before a video, and with neither, both offers stay parked.
void PanelTreasure::setupGift()
{
    if (!services().profile.archs.bounsList().empty())
        offer(m_btnGift);
    else if (services().ads.videoAvailable())
        offer(m_freeCoins, 0.5);
}

void PanelTreasure::openGift()
{
    // The panel may have begun to leave while the button was sliding away. Returning before
    // takeBonus keeps the gift in the list.
    if (isLeaving())
        return;
    // Closing one gift leads back to setupGift, so several waiting gifts are offered one after
    // another.
    if (const auto bonus = services().profile.archs.takeBonus())
        services().open<PopUpGiftBox>(giftOf(*bonus), whileAlive(this, [this] { setupGift(); }));
}

void PanelTreasure::playVideo()
{
    if (isLeaving())
        return;
    // The busy sign stays until onVideoClosed hides it.
    m_loading.show();
    Profile& profile = services().profile;
    // The reward must come even when the panel has gone by then.
    services().ads.showVideo(&profile.events, whileAlive(this, [this] { onVideoClosed(); }),
                             [&profile] { profile.archs.activateBonus(Bonus::Video); });
}

// The free coins come back only if another video is ready.
void PanelTreasure::onVideoClosed()
{
    m_loading.hide();
    if (services().ads.videoAvailable())
        offer(m_freeCoins);
}

} // namespace brix
