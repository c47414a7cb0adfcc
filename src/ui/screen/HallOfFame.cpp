/*
 * Shows a ranked list of players as cards. A fresh list in the run's memory is shown at once;
 * otherwise the server is asked, adopt stores the usable part of its answer in that memory, and
 * the cards are drawn from there. The rank on a card is its place in the stored list, so the order
 * of the answer is kept.
 */
#include "ui/screen/HallOfFame.h"

#include "art/Emblems.h"
#include "art/Label.h"
#include "art/Panel.h"
#include "catalog/Progression.h"
#include "online/Online.h"
#include "ui/RunMemory.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr std::size_t longestList = 200;

} // namespace

HallOfFame::HallOfFame(Services& services)
    : PagedScreen(services, {"Hall of fame", "名人堂"}, 4, 2, {252, 262})
{
    addPageDots();
    if (services.memory.hallOfFame.isFresh(clock())) {
        showPlayers();
        return;
    }
    m_loading.show();
    services.online.backEnd.getFamesPlayer(this, std::bind_front(&HallOfFame::adopt, this));
}

void HallOfFame::adopt(const QByteArray& answer)
{
    const Json parsed = parseJson(answer);
    if (const Json& players = memberOf(parsed, "players"); players.is_array()) {
        Json usable = Json::array();
        for (const Json& player : players) {
            // Entries that are not objects are skipped without using up one of the 200 places.
            if (player.is_object() && usable.size() < longestList)
                usable.push_back(player);
        }
        services().memory.hallOfFame.keep(std::move(usable), clock());
    } else {
        // The memory is left alone, so an older list, if there is one, is what showPlayers
        // displays.
        sayFetchFailed();
    }
    showPlayers();
}

void HallOfFame::showPlayers()
{
    showList(static_cast<int>(services().memory.hallOfFame.value.size()),
             {"Nobody has entered the hall of fame yet.", "名人堂里还没有人。"});
}

Clip& HallOfFame::addCard(Clip& page, int index)
{
    const Json& player = services().memory.hallOfFame.value.at(index);
    // This may come as an array or as a single value; either counts when it is not empty.
    const Json& vip = memberOf(player, "vip");
    const int level = intAt(player, "level");

    Clip& card = page.add<Clip>({});
    // The first three places, index 0 to 2, get the framed panel and a laurel at full strength.
    card.add<Panel>({}, centredBox(232, 244), index < 3 ? PanelLook::Framed : PanelLook::Plain, 20);
    card.add<Emblem>({}, EmblemKind::Laurel, 176).at(0, -34).setOpacity(index < 3 ? 1 : 0.3);
    card.add<Avatar>("avatar", services(), textAt(player, "id"), 92).at(0, -42);
    addVipMark(card, vip.is_array() ? !vip.empty() : !textOf(vip).isEmpty(), {88, -94}, 38);
    card.add<Label>({}, Text::number(index + 1), TextStyle{.size = 20, .bold = true, .color = palette::quiet})
        .at(-90, -98);
    card.add<Label>("pname", textAt(player, "name"), TextStyle{.size = 20, .bold = true, .width = 208})
        .at(0, 62);
    const Label& levelLabel =
        card.add<Label>("plevel", levelText(level),
                        TextStyle{.size = 16, .bold = true, .color = palette::brass, .width = 150})
            .at(18, 95);
    // Moves left by half the caption's width to stay beside it: a width of 60 gives x = -34.
    card.add<TitleBadge>("lvlicon", getNickLevel(level), 32).at(-4 - levelLabel.textWidth() / 2, 95);
    return card;
}

} // namespace brix
