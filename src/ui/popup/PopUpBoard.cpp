/*
 * Shows four leaderboards that all come from one fetched answer, held in services().memory.board
 * so that it outlives the dialog. Opening uses that answer while it is fresh; otherwise it fetches
 * a new one, which adopt stores. Both ways end in select, which picks a board's keys out of the
 * answer and fills the player's own row and the scrolling list through fillRow. A tap on a tab
 * calls select again without another fetch.
 */
#include "ui/popup/PopUpBoard.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "catalog/Progression.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/RunMemory.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"
#include "ui/widget/ScrollList.h"

namespace brix {
namespace {

constexpr int longestBoard = 200;
// Leaves a gap of 6 between rows that are 70 high.
constexpr double rowPitch = 76;
const QRectF rowBox = centredBox(770, 70);

// One tab and where its data lies: with the ending "_pool8" the entries are read from "tps_pool8"
// and the player's rank from "myrank_pool8".
struct Board {
    const char* tab;
    Text caption;
    /// Ends the answer's keys for this board.
    std::string keyEnding;
    /// None for the coins.
    std::optional<SimType> game;
};

// The index in this array is also the index in m_tabs, which has room for four, so a further board
// needs a larger m_tabs.
const std::array boards{
    Board{"tabCoin", {"Coins", "金币"}, ""},
    Board{"tabSnooker", {"147s", "满分 147"}, "_snooker", SimType::Snooker},
    Board{"tabPool8", {"8-Ball", "八球清台"}, "_pool8", SimType::Pool8},
    Board{"tabPool9", {"9-Ball", "九球清台"}, "_pool9", SimType::Pool9},
};

// What fillRow needs for one player, whether it was read from the answer or put together from the
// local profile.
struct Standing {
    int rank;
    QString id;
    QString name;
    int level;
    int value;
    QString country;
};

void fillRow(Clip& row, Services& services, const Board& board, const Standing& standing, bool own)
{
    row.add<Panel>({}, rowBox, PanelLook::Row, 12);
    if (own)
        row.add<Picture>({}, rowBox,
                         [](QPainter& painter) { strokeRounded(painter, rowBox, 12, palette::brass, 1.5); });
    // The own row shows its rank as a number even among the first three. Its rank comes straight
    // from the answer, so testing `own` also keeps a rank such as 0 from reaching medals.at.
    // Listed ranks count from 1, so 1 to 3 give the indexes 0 to 2.
    if (constexpr std::array medals{EmblemKind::GoldMedal, EmblemKind::SilverMedal, EmblemKind::BronzeMedal};
        !own && standing.rank <= 3) {
        row.add<Emblem>("medal", medals.at(standing.rank - 1), 54).at(-338, 0);
    } else {
        row.add<Label>("br", "#" + QString::number(standing.rank),
                       TextStyle{.size = 22, .bold = true, .width = 72})
            .at(-338, 0);
    }
    row.add<Avatar>("icon", services, standing.id, 54).at(-262, 0);
    row.add<Label>("n", standing.name.isEmpty() ? "???" : standing.name,
                   TextStyle{.size = 20, .bold = true, .align = Align::Left, .width = 270})
        .at(-222, -12);
    row.add<Label>("level", levelText(standing.level),
                   TextStyle{.size = 15, .color = palette::brass, .align = Align::Left})
        .at(-222, 14);
    row.add<TitleBadge>("r", getNickLevel(standing.level)).at(86, 0);
    row.add<Flag>("flag", services, standing.country).at(144, 0);
    row.add<Label>("coin", Text::number(standing.value),
                   TextStyle{.size = 22, .bold = true, .align = Align::Right, .width = 150})
        .at(328, 0);
    (board.game ? addGameBall(row, *board.game, 14) : row.add<Icon>({}, Token::Coin, 32).part).setX(356);
}

} // namespace

PopUpBoard::PopUpBoard(Services& services)
    : Dialog(services, {.width = 840, .height = 604, .narrowShare = 0.75})
    , m_list(add<ScrollList>("container", services.view, QRectF(-395, -222, 790, 424)))
    , m_note(addEmptyNote(*this, {}, {0, -10}))
{
    addTitle({"Leaderboards", "排行榜"}, 210);
    addCloseButton();
    for (std::size_t index = 0; index < boards.size(); ++index) {
        // The tabs stand at x -96, 26, 148 and 270.
        m_tabs[index] = &add<Tab>(boards[index].tab, boards[index].caption, 116)
                             .at(-96 + 122.0 * static_cast<double>(index), -261);
        taps().on(*m_tabs[index], [this, index] { select(index); });
    }
}

void PopUpBoard::onOpened()
{
    if (services().memory.board.isFresh(clock()))
        return select(0);
    m_loading.show();
    services().online.backEnd.getBoard(this, std::bind_front(&PopUpBoard::adopt, this));
}

void PopUpBoard::adopt(const QByteArray& answer)
{
    m_loading.hide();
    // Set before the answer is looked at: the note stays if the answer is empty, or if select
    // finds nothing held. Otherwise select replaces it.
    m_note.setText({"The leaderboards could not be fetched.", "无法获取排行榜。"});
    if (answer.isEmpty())
        return;
    FetchedAnswer& held = services().memory.board;
    const Json parsed = parseJson(answer);
    // An answer that does not parse to an object must not wipe out the boards held so far, so the
    // old value is kept in its place.
    held.keep(parsed.is_object() ? parsed : held.value, clock());
    select(0);
}

void PopUpBoard::select(std::size_t index)
{
    const Json& answer = services().memory.board.value;
    // A null value means that no answer is held yet, so the tabs do nothing until one is. A tap on
    // the selected tab ends here too and does not rebuild the list.
    if (answer.is_null() || m_tabs[index]->isSelected())
        return;
    for (Tab* tab : m_tabs)
        tab->setSelected(tab == m_tabs[index]);

    const Board& board = boards[index];
    const PlayerData me = services().profile.me();
    const GlobalDatas& datas = services().profile.datas;
    const int myValue = board.game ? me.get(statsOf(*board.game).clearance) : me.coinWon();
    // The own row is one clip that all boards share, so the parts of the previous board have to go
    // before it is filled again. Only its rank comes from the answer; the name, level and value
    // are the local ones.
    m_myRank.removeParts();
    fillRow(m_myRank, services(), board,
            {intAt(answer, "myrank" + board.keyEnding), datas.playerID(), datas.playerName(), me.level(),
             myValue, datas.country()},
            true);

    std::vector<Standing> standings;
    const Json& entries = memberOf(answer, "tps" + board.keyEnding);
    // Ranks come from the position in the array, up to longestBoard. An entry that is not an
    // object is left out but still uses up its rank: if the second of three is bad, the list shows
    // 1 and 3.
    for (int rank = 1; entries.is_array() && rank <= std::min<qint64>(longestBoard, std::ssize(entries));
         ++rank) {
        if (const Json& entry = entries[rank - 1]; entry.is_object()) {
            standings.push_back({rank, textAt(entry, "id"), textAt(entry, "n"), intAt(entry, "l"),
                                 intAt(entry, "coin"), textAt(entry, "c")});
        }
    }
    m_note.setText(standings.empty() ? Text{"Nobody is on this board yet.", "这个榜单上还没有人。"} : Text());
    // `standings` is captured by copy because the local vector ends with this call. `board` may be
    // a reference, as it points into the static array.
    m_list.setRows(static_cast<int>(standings.size()), rowPitch,
                   [this, &board, standings](Clip& content, int number) -> Clip& {
                       Clip& row = content.add<Clip>("row" + QString::number(number));
                       fillRow(row, services(), board, standings[number], false);
                       return row;
                   });
}

void PopUpBoard::onPress(const PointerEvent&)
{
    m_list.beginDrag();
}

void PopUpBoard::onRelease(const PointerEvent& event)
{
    m_list.endDrag();
    if (event.isTap())
        taps().run(event.pos);
}

} // namespace brix
