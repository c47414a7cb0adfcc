/*
 * Builds the main menu's tabs and cards from shared pieces. addEntryCard() lays down the
 * background, title and rules, and the training and room cards add their picture and button to its
 * face. Positions are measured from a card's middle, so the caller merely places the finished
 * card. Nothing here reacts to a press; the caller attaches that to the control it gets back.
 */
#include "ui/screen/MenuCards.h"

#include "art/Balls.h"
#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "art/PoolThread.h"
#include "catalog/LocalLevelSettings.h"
#include "ui/widget/PlayerParts.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

const QRectF tabBox = centredBox(223, 164);
const QRectF cardBox = centredBox(entryCardSize.width(), entryCardSize.height());
// An entry card reaches from -170 to 170, which puts the middle of its picture 100 below the top
// edge.
constexpr double pictureY = -70;

struct RoomLook {
    Text name;
    QColor color;
    EmblemKind emblem;
};

RoomLook lookOf(PvpMode mode)
{
    switch (mode) {
    case PvpMode::Novice: return {{"Corner Club", "街角球房"}, rgb(0x3072b4), EmblemKind::BronzeTrophy};
    case PvpMode::Regular: return {{"City Hall", "城市会馆"}, rgb(0x7a4bb0), EmblemKind::SilverTrophy};
    case PvpMode::Expert: return {{"Grand Masters", "大师赛场"}, rgb(0xb0742f), EmblemKind::GoldTrophy};
    case PvpMode::Hardcore:
        return {{"Champions' Arena", "冠军殿堂"}, rgb(0xb03a44), EmblemKind::JewelledTrophy};
    // Friend leaves the switch for the return below, so every path gives a look. Without a default
    // label the compiler can still warn when a new mode has no case.
    case PvpMode::Friend: break;
    }
    return {{"Play a Friend", "好友对战"}, rgb(0x239a9a), EmblemKind::Friends};
}

Text rulesText(SimType game, const Room& room)
{
    // The limits overwrite one another, the lowest level last: Novice reads "Up to level 24" and
    // Expert "From level 20". A room with both limits would show just the lower one.
    Text text{"Open to everyone", "所有玩家均可进入"};
    if (const QString level = QString::number(room.highestLevel); room.highestLevel > 0)
        text = {"Up to level " + level, level + " 级及以下"};
    if (const QString level = QString::number(room.lowestLevel); room.lowestLevel > 0)
        text = {"From level " + level, level + " 级及以上"};

    const PvpRules rules = rulesOf(room.mode);
    // A missing guide is mentioned in preference to the shot time; a room with both peculiarities
    // shows the first alone.
    if (!rules.hasGuide)
        return text + Text{" · no guide", " · 无辅助线"};
    // The time is worth a mention only where it differs from what default rules give for the same
    // game.
    if (const int seconds = rules.shotSeconds(game); seconds != PvpRules().shotSeconds(game))
        return text + Text{" · ", " · 每杆 "} + Text::number(seconds) + Text{" s a shot", " 秒"};
    return text;
}

void drawEntryCard(QPainter& painter, const QColor& color)
{
    drawShadow(painter, cardBox, 20);
    // In Qt darker(270) divides the colour's HSV value by 2.7, so 0xb0742f goes from 176 to about
    // 65 at 62% of the height. Shadow, fill, glow and outline are painted in this order because
    // each lies over the one before.
    fillRounded(painter, cardBox, 20,
                verticalGradient(cardBox, {{0, color}, {0.62, color.darker(270)}, {1, rgb(0x0e1622)}}));
    drawGlow(painter, {0, pictureY}, 100, rgb(0xffffff, 0.2));
    strokeRounded(painter, cardBox, 20, rgb(0xffffff, 0.2), 1.5);
}

Control& addEntryCard(Clip& parent, const QString& name, const QColor& color, const Text& title,
                      const Text& rules)
{
    Control& card = parent.add<Control>(name, cardBox);
    Clip& face = card.face();
    // The drawing varies with nothing but the colour, and so does the name given as the last
    // argument. If drawEntryCard() came to depend on more, that would belong in the name too.
    Picture& back = face.add<Picture>(
        {}, cardBox, [color](QPainter& painter) { drawOnPoolThread([&] { drawEntryCard(painter, color); }); },
        "entry " + color.name());
    // The shadow falls outside cardBox, so the picture needs room beyond its box.
    back.setOverhang(shadowReach);
    back.setCoarseWhileScaling(); // The cards unfold together.
    face.add<Label>("title", title, TextStyle{.size = 28, .bold = true, .width = 296}).at(0, 34);
    face.add<Label>("rules", rules, TextStyle{.size = 16, .color = palette::quiet, .width = 296}).at(0, 66);
    return card;
}

Button& addEntryButton(Control& card, const QString& name, const Text& caption, Tone tone)
{
    return card.face().add<Button>(name, caption, ButtonStyle{tone, 180, 48}).at(0, 121);
}

/// Rows of reds, the first with one.
void addTriangle(Clip& parent, int rows, double radius, QPointF apex)
{
    for (int row = 0; row < rows; ++row) {
        for (int place = 0; place <= row; ++place) {
            // Subtracting the row centres it under the apex. With a radius of 15, the third row
            // has factors -2, 0 and 2, which gives x of -30.9, 0 and 30.9; the rows are 27 apart.
            parent.add<BallPicture>({}, snookerBall(1), radius)
                .at(apex.x() + (2 * place - row) * radius * 1.03, apex.y() + row * radius * 1.8);
        }
    }
}

void addTabPicture(Clip& face, std::optional<SimType> game)
{
    if (!game) {
        face.add<Icon>({}, glyph::replay, 88).at(0, -18);
    } else if (*game == SimType::Snooker) {
        addTriangle(face, 3, 15, {0, -47});
    } else {
        const bool eight = *game == SimType::Pool8;
        // The small balls come first because the large one overlaps them: it reaches 35 from the
        // middle, while they begin at 24. Any game other than snooker and eight-ball gets the
        // balls 1, 4 and 9.
        face.add<BallPicture>({}, poolBall(eight ? 3 : 1), 22).at(-46, -10);
        face.add<BallPicture>({}, poolBall(eight ? 10 : 4), 22).at(46, -10);
        face.add<BallPicture>({}, poolBall(eight ? 8 : 9), 35).at(0, -16);
    }
}

} // namespace

Text nameOf(PvpMode mode)
{
    return lookOf(mode).name;
}

MenuTab::MenuTab(Clip& parent, std::optional<SimType> game)
    : Clip(parent)
{
    setBox(tabBox);
    Clip& face = add<Control>({}, tabBox)->face();
    face.add<Panel>({}, tabBox, game ? colorOf(*game) : rgb(0x575d76));
    addTabPicture(face, game);
    face.add<Label>({}, game ? nameOf(*game) : Text{"Replays", "回放"}, TextStyle{.size = 25, .bold = true})
        .at(0, 53);
    // The outline is 4 wide and centred on this frame, so a frame 2 larger on each side makes it
    // begin at the tab's edge and run outward.
    const QRectF frame = tabBox.adjusted(-2, -2, 2, 2);
    m_highlight =
        &face.add<Picture>(
                 "highlight", frame,
                 [frame](QPainter& painter) { strokeRounded(painter, frame, 22, palette::brass, 4); },
                 "open tab")
             .part;
    // Has to follow the assignment of m_highlight, which setOpen() dereferences.
    setOpen(false);
}

Control& addTrainingCard(Clip& parent, const QString& name, SimType game, int themeId, int trainingLevel)
{
    const bool snooker = game == SimType::Snooker;
    Control& card = addEntryCard(
        parent, name, rgb(0x2f8f5d), snooker ? Text{"Training", "训练"} : Text{"Quick Fire", "极速挑战"},
        snooker ? Text{"Twelve tasks and free play", "十二个任务与自由练习"}
                : Text{"Pot all you can against the clock", "与时间赛跑，尽量多进球"});
    Clip& table = card.face().add<TablePicture>({}, game, themeId, 262).at(0, pictureY);
    table.add<BallPicture>({}, snookerBall(0), 7).at(-52, 8);
    table.add<BallPicture>({}, snooker ? snookerBall(6) : poolBall(game == SimType::Pool8 ? 8 : 9), 7)
        .at(46, -13);

    // Capped, so that a level beyond the last task still shows 100 percent.
    const int passed = std::min(trainingLevel, LocalLevelSettings::numberOfLevels);
    if (snooker)
        addEntryButton(card, "percent", percentText(passed, LocalLevelSettings::numberOfLevels), Tone::Go);
    else
        addEntryButton(card, "play", {"Play", "开始"}, Tone::Go);
    return card;
}

Control& addRoomCard(Clip& parent, const QString& name, SimType game, const Room& room, int playerLevel)
{
    const RoomLook look = lookOf(room.mode);
    // Being locked changes only the looks: a paler emblem, a dark button and a padlock. The
    // control isn't disabled, so the caller has to check the level when it is pressed. For Expert,
    // level 19 is locked and level 20 is not.
    const bool locked = room.isTooLow(playerLevel) || room.isTooHigh(playerLevel);
    Control& card = addEntryCard(parent, name, look.color, look.name, rulesText(game, room));
    card.face().add<Emblem>({}, look.emblem, 156).at(0, pictureY).setOpacity(locked ? 0.55 : 1);
    addEntryButton(card, "fee", Text::number(matchCost(room.mode)), locked ? Tone::Dark : Tone::Brass)
        .setToken(Token::Coin);
    if (locked)
        card.face()
            .add<Icon>("lock", glyph::locked, 34, palette::text)
            .at(cardBox.right() - 34, cardBox.top() + 34);
    return card;
}

Clip& addEmptySlotCard(Clip& parent, const QString& name)
{
    // A plain clip and no Control, unlike the other cards, as there is nothing to press.
    Clip& card = parent.add<Clip>(name);
    card.add<Panel>({}, cardBox, PanelLook::Plain, 20);
    card.add<Icon>({}, glyph::replay, 72, faded(palette::quiet, 0.4)).at(0, -50);
    card.add<Label>(
            "empty",
            Text{"Empty slot\nYour online matches\nare kept here.", "空位\n在线比赛的回放会保存在这里。"},
            TextStyle{.color = palette::quiet, .width = 260, .height = 100})
        .at(0, 50);
    return card;
}

} // namespace brix
