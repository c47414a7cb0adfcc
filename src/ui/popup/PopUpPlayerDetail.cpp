/*
 * Shows one player's identity and game figures, and reuses a card that is already open. Callers go
 * through show() and deleteMe(), which both look for the card in the UI layer. The card has two
 * clips that are rebuilt separately: fill() redoes the identity and then resets the statistics to
 * snooker, while a tap on a tab redoes the statistics alone. Both read m_player, so it must be set
 * before either runs.
 */
#include "ui/popup/PopUpPlayerDetail.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Panel.h"
#include "catalog/Progression.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpAvatarSetup.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr double textLeft = -158;
constexpr ButtonStyle actionStyle{Tone::Neutral, 150, 36};
constexpr QPointF actionAt(-252, -50);

} // namespace

// Searches the layer's parts by type, so there is no stored pointer to keep in step with the
// card's life. Null means that no card is open.
PopUpPlayerDetail* PopUpPlayerDetail::openCard(Services& services)
{
    for (Clip* part : services.view.uiLayer().parts()) {
        if (auto* card = dynamic_cast<PopUpPlayerDetail*>(part))
            return card;
    }
    return nullptr;
}

void PopUpPlayerDetail::show(Services& services, const PlayerData& player)
{
    PopUpPlayerDetail* card = openCard(services);
    if (!card)
        services.open<PopUpPlayerDetail>(player);
    else if (std::exchange(card->m_player, player) != player)
        card->fill();
}

void PopUpPlayerDetail::deleteMe(Services& services)
{
    if (PopUpPlayerDetail* card = openCard(services))
        services.view.removePopUp(*card);
}

PopUpPlayerDetail::PopUpPlayerDetail(Services& services, PlayerData player)
    : Dialog(services, {.width = 700, .height = 490, .narrowShare = 0.87})
    , m_player(std::move(player))
{
    taps().on(add<RoundButton>("close", glyph::close).at(308, -204), [&services] { deleteMe(services); });
    fill();
}

// Can run again on an open card because it empties m_identity first; showStatistics() does the
// same for its own clip.
void PopUpPlayerDetail::fill()
{
    Clip& card = m_identity;
    card.removeParts();
    card.add<Avatar>("avatar", services(), m_player.id(), 132).at(-252, -148);
    addVipMark(card, m_player.isVip(), {-308, -206}, 44);
    const Label& name =
        card.add<Label>("pname", m_player.name(),
                        TextStyle{.size = 30, .bold = true, .align = Align::Left, .width = 370})
            .at(textLeft, -194);
    // Placed from the measured width of the name, so it follows short and long names alike. The
    // coin figure below is placed after its caption in the same way, as the caption's width
    // depends on the language.
    card.add<Flag>("flag", services(), m_player.country()).at(textLeft + name.textWidth() + 32, name.y());
    card.add<TitleBadge>("pnick", getNickLevel(m_player.level()), 52).at(textLeft + 26, -134);
    card.add<Label>("plevel", levelText(m_player.level()),
                    TextStyle{.size = 18, .bold = true, .color = palette::brass, .align = Align::Left})
        .at(textLeft + 64, -148);
    addExperience(card, m_player, 400).setPos(textLeft + 264, -120);
    card.add<Icon>({}, Token::Coin, 32).at(textLeft + 26, -62);
    const Label& caption = card.add<Label>({}, Text{"Coins won", "赢得金币"},
                                           TextStyle{.color = palette::quiet, .align = Align::Left})
                               .at(textLeft + 64, -62);
    card.add<Label>("pwingold", Text::number(m_player.coinWon()),
                    TextStyle{.size = 24, .bold = true, .align = Align::Left})
        .at(caption.x() + caption.textWidth() + 16, -62);
    addFriendship();
    showStatistics(SimType::Snooker);
}

// Puts at most one action under the picture, as all share one position. The player's own card
// offers a new picture, a friend's card a mark that takes no input, and a stranger's card a
// request, but only while multiplayer is connected. Otherwise the place stays empty.
void PopUpPlayerDetail::addFriendship()
{
    const auto addAction = [this](const QString& name, const Text& caption) -> Button& {
        return m_identity.add<Button>(name, caption, actionStyle).at(actionAt.x(), actionAt.y());
    };
    Services& all = services();
    BuddyManager& buddies = all.online.buddies;
    if (m_player.id() == all.profile.datas.playerID()) {
        // Captures the services and not the card, because the card is removed before the next
        // popup opens.
        taps().on(addAction("setAvatar", {"New picture", "更换头像"}), [&all] {
            deleteMe(all);
            all.open<PopUpAvatarSetup>(false);
        });
    } else if (buddies.isMyFriend(m_player.id())) {
        Button& mark = addAction("friendIcon", {"Friend", "好友"});
        mark.setTone(Tone::Outline);
        mark.setControl(false);
    } else if (all.online.multiplayer.isConnected()) {
        Button& button = addAction("addFriend", {"Add friend", "加为好友"});
        // Disabled once the list is full: with a capacity of 50, 49 friends still allow a request
        // and 50 do not.
        button.setEnabled(buddies.buddiesAmount() < all.profile.datas.getBuddyCapacity());
        taps().on(button, [this, &buddies, &button] {
            buddies.addBuddy(m_player.id());
            // Hidden after the first tap, so that the same request is not sent twice from this
            // button.
            button.setVisible(false);
        });
    }
}

// Rebuilds the tabs together with the figures, so the selected tab always matches the game shown.
// Each tab calls back into this method with its own game.
void PopUpPlayerDetail::showStatistics(SimType game)
{
    m_statistics.removeParts();
    const std::pair<const char*, SimType> tabs[] = {
        {"tabSnooker", SimType::Snooker}, {"tabPool8", SimType::Pool8}, {"tabPool9", SimType::Pool9}};
    // The exchange uses the old x and steps it on, which puts the tabs at -216, 0 and 216, above
    // the three columns of tiles.
    for (double x = -216; const auto& [name, tabGame] : tabs) {
        Tab& tab = m_statistics.add<Tab>(name, nameOf(tabGame), 204).at(std::exchange(x, x + 216), 12);
        tab.setSelected(tabGame == game);
        taps().on(tab, [this, chosen = tabGame] { showStatistics(chosen); });
    }

    int index = 0;
    // Fills rows of three in the order of the calls. The row is worked out before index is raised:
    // the fifth tile has index 4, so row 1 and column 1, which is x = 0, y = 176.
    const auto addFigure = [&](const QString& name, const Text& caption, const Text& value) {
        const int row = index / 3;
        Clip& tile = m_statistics.add<Clip>({}).at((index++ % 3 - 1) * 216, 88 + row * 88);
        tile.add<Panel>({}, centredBox(204, 78), PanelLook::Row, 12);
        tile.add<Label>({}, caption, TextStyle{.size = 15, .color = palette::quiet}).at(0, 21);
        tile.add<Label>(name, value, TextStyle{.size = 26, .bold = true, .width = 184}).at(0, -10);
    };
    const GameStats stats = statsOf(game);
    const auto count = [this](Stat stat) { return Text::number(m_player.get(stat)); };
    const qint64 wins = m_player.get(stats.win);
    addFigure("pwin", {"Wins", "胜场"}, count(stats.win));
    // The total is wins plus losses: 30 wins and 10 losses pass 30 of 40. A player without games
    // passes 0 of 0.
    addFigure("pwinrate", {"Win rate", "胜率"}, percentText(wins, wins + m_player.get(stats.lost)));
    // Snooker fills both rows with six tiles; the pool games have five. The part name "p100"
    // stands for centuries in one and clearances in the other.
    if (game == SimType::Snooker) {
        addFigure("p100", {"Centuries", "单杆过百"}, count(Stat::snooker_b100));
        addFigure("p147", {"147s", "满分 147"}, count(Stat::snooker_b147));
    } else {
        addFigure("p100", {"Clearances", "一杆清台"}, count(stats.clearance));
    }
    addFigure("ppot", {"Balls potted", "进球数"}, count(stats.pot));
    addFigure("pscore", {"Score", "积分"}, count(stats.score));
}

} // namespace brix
