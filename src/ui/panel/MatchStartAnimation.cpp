/*
 * Plays the opening of a match as a chain of tweens, each started by the end of the one before.
 * The group slides up from below the screen, the two stakes meet in the middle and shrink away,
 * then the pot appears and complete is called after a pause. The player's coins are deducted on
 * the way, when the player's pile starts to move.
 */
#include "ui/panel/MatchStartAnimation.h"

#include "art/Emblems.h"
#include "art/Label.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "stage/Stage.h"

namespace brix {
namespace {

constexpr double restY = 520;
constexpr double stakeDistance = 270;
constexpr double potShownMs = 1500;

} // namespace

// The size sets the emblem and also how low the amount hangs: at 130 it is centred at y 65, at 90
// at y 45.
Clip& addCoinPile(Clip& parent, const QString& name, const QString& amountName, int amount, double size)
{
    Clip& pile = parent.add<Clip>(name);
    pile.add<Emblem>({}, EmblemKind::Coins, size).at(0, -14);
    pile.add<Panel>({}, centredBox(140, 38).translated(0, size / 2), PanelLook::Well, 19);
    pile.add<Label>(amountName, Text::number(amount),
                    TextStyle{.size = 24, .bold = true, .color = palette::brass, .width = 120})
        .at(0, size / 2);
    return pile;
}

MatchStartAnimation::MatchStartAnimation(Clip& screen, Services& services, int cost, Callback complete)
    : Clip(screen)
{
    // The pot holds both stakes, so a cost of 100 shows 200. It stays hidden until the stakes have
    // shrunk.
    Clip& pot = addCoinPile(*this, "cointotal", "rewards", 2 * cost, 130);
    pot.setVisible(false);
    // The stakes share a parent so that they can shrink and vanish as one.
    Clip& stakes = add<Clip>({});
    Clip& mine = addCoinPile(stakes, "coin1", "cost", cost, 90);
    Clip& theirs = addCoinPile(stakes, "coin2", "cost", cost, 90);
    mine.setX(-stakeDistance);
    theirs.setX(stakeDistance);

    const auto showPot = [this, &stakes, &pot, complete = std::move(complete)] {
        stakes.setVisible(false);
        pot.setVisible(true);
        after(potShownMs, complete);
    };
    // This runs after the constructor has returned, so cost is copied, while the clips and
    // services are captured as references to objects that live on.
    const auto fly = [&, cost, showPot] {
        mine.tween(0.3).delay(0.3).x(0).onStart([&services, cost] { services.profile.datas.addCoin(-cost); });
        theirs.tween(0.3).delay(0.3).x(0).then(
            [&stakes, showPot] { stakes.tween(0.3).delay(0.3).scale(0.1).then(showPot); });
    };
    // Starts 80 units below the bottom edge, mapped into the screen's own coordinates.
    setPos(Stage::designSize.width() / 2, screen.mapFromScene(0, stage().size().height()).y() + 80);
    tween(0.3).delay(0.01).y(restY).then(fly);
}

} // namespace brix
