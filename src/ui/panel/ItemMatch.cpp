/*
 * Lays out a card for one match record in a single pass at construction. The record's type word is
 * turned into a game first, and that result decides the card's colour, its heading and whether the
 * match can be watched. The box must be set before anything else, since the header, the button and
 * addPlayer all take their places from it.
 */
#include "ui/panel/ItemMatch.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Panel.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {

ItemMatch::ItemMatch(Clip& parent, Services& services, const Json& record, const QString& date, double height)
    : Clip(parent)
{
    setBox(centredBox(width, height));
    const auto game = simTypeFromWord(textAt(record, "type").toStdString());
    const double headerY = box().top() + 28;
    add<Panel>({}, box(), (game ? colorOf(*game) : palette::quiet).darker(125));
    if (game) {
        addGameBall(*this, *game, 13).setPos(-132, headerY);
        add<Label>("mt", nameOf(*game), TextStyle{.bold = true, .align = Align::Left}).at(-110, headerY);
    }
    add<Label>(
        "at", date,
        TextStyle{.size = 14, .color = faded(palette::text, 0.75), .align = Align::Right, .width = 150})
        .at(144, headerY);

    // One flag decides both sides, so exactly one player gets the crown.
    const bool meWin = boolAt(record, "meWin");
    addPlayer(services, "a", memberOf(record, "pa"), meWin, -84);
    addPlayer(services, "b", memberOf(record, "pb"), !meWin, 84);
    add<Label>({}, "VS", TextStyle{.size = 22, .bold = true, .color = palette::brass}).at(0, -14);

    // The button's centre stays at least 32 above the bottom edge: a height of 200 gives 26 and so
    // 32, a height of 300 gives 39.
    m_playBtn = &add<Button>("playBtn", Text{"Watch", "观看"}, ButtonStyle{.width = 160, .height = 40})
                     .at(0, box().bottom() - std::max(32.0, height * 0.13));
    m_playBtn->setGlyph(glyph::play);
    m_playBtn->setEnabled(game.has_value());
}

// Avatar and name scale with the card: at height 300 the size is 90, so the name stands at y 45
// and the crown, tilted, near the avatar's upper left corner.
void ItemMatch::addPlayer(Services& services, const QString& side, const Json& player, bool won, double x)
{
    const double size = box().height() * 0.3;
    add<Avatar>(side, services, textAt(player, "id"), size).at(x, -18);
    add<Label>("n" + side, textAt(player, "name"), TextStyle{.size = 17, .bold = true, .width = 146})
        .at(x, size / 2);
    if (won) {
        Clip& crown = add<Emblem>("w", EmblemKind::Crown, 38).at(x - size / 2 + 2, -18 - size / 2);
        crown.setRotation(-30);
        crown.setDeaf();
    }
}

} // namespace brix
