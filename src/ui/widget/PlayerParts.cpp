/*
 * Gives names, colours and small ready-made clips for games and players, so that screens show them
 * alike. The functions keep no state: the add functions hang a new part on the given parent and
 * return it for the caller to place or change.
 */
#include "ui/widget/PlayerParts.h"

#include "art/Balls.h"
#include "art/Emblems.h"
#include "art/Gauges.h"
#include "art/Paint.h"
#include "catalog/Progression.h"
#include "profile/PlayerData.h"
#include "ui/widget/TextClips.h"

namespace brix {

Text nameOf(SimType game)
{
    if (game == SimType::Snooker)
        return {"Snooker", "斯诺克"};
    return game == SimType::Pool8 ? Text{"8-Ball", "八球"} : Text{"9-Ball", "九球"};
}

QString wordOf(SimType game)
{
    return QString::fromStdString(std::string(toWord(game)));
}

QColor colorOf(SimType game)
{
    // Anything that is neither snooker nor 8-ball counts as 9-ball, as in nameOf() and
    // addGameBall().
    return rgb(game == SimType::Snooker ? 0x318c5b : game == SimType::Pool8 ? 0x3673b2 : 0x963a55);
}

Text levelText(int level)
{
    return Text{"Level ", "等级 "} + Text::number(level);
}

QString percentText(qint64 part, qint64 whole)
{
    // Integer division cuts instead of rounding: 2 of 3 gives 666 permille, shown as "66.6%". A
    // whole of zero or less gives "0%" without dividing.
    const qint64 permille = whole > 0 ? 1000 * part / whole : 0;
    return QString::number(static_cast<double>(permille) / 10) + '%';
}

Clip& addGameBall(Clip& parent, SimType game, double radius)
{
    const BallLook look =
        game == SimType::Snooker ? snookerBall(1) : poolBall(game == SimType::Pool8 ? 8 : 9);
    return parent.add<BallPicture>({}, look, radius);
}

Clip& addExperience(Clip& parent, const PlayerData& player, double width)
{
    // At least 1, so that the bar and the text never work with a need of zero.
    const int need = std::max(1, levelUpRequire(player.level()));
    Bar& bar = parent.add<Bar>("expprog", width, 20);
    bar.setProgress(player.exp(), need);
    // The figures stand on the dark end of the bar for as long as there is one.
    const bool nearlyFull = bar.share() > 0.6;
    const TextStyle style{.size = 13,
                          .bold = true,
                          .color = nearlyFull ? palette::well : palette::text,
                          .align = nearlyFull ? Align::Left : Align::Right};
    // The text starts 10 units inside one end: on a bar 200 wide at x = 90, aligned right, or at
    // -90, aligned left, once the share passes 0.6.
    bar.add<Label>("exp", QString("%1/%2").arg(player.exp()).arg(need), style)
        .at((nearlyFull ? -1 : 1) * (width / 2 - 10), 0);
    return bar;
}

Clip& addVipMark(Clip& parent, bool isVip, QPointF place, double size)
{
    Clip& mark = parent.add<Emblem>("iconVip", EmblemKind::Vip, size).at(place.x(), place.y());
    mark.setVisible(isVip);
    mark.setDeaf();
    return mark;
}

Clip& addLogo(Clip& parent, const SystemInfo& system)
{
    Clip& logo = parent.add<Clip>("logo");
    logo.add<Picture>({}, centredBox(460, 8), [](QPainter& painter) {
        const QGradientStops fade = {{0, faded(palette::brass, 0)},
                                     {0.28, palette::brass},
                                     {0.72, palette::brass},
                                     {1, faded(palette::brass, 0)}};
        // Both rules share one gradient 460 wide, so each fades out towards its outer end. They
        // cover -230 to -110 and 110 to 230, leaving the middle free for the name.
        for (const double left : {-230, 110})
            painter.fillRect(QRectF(left, -1, 120, 2), horizontalGradient(centredBox(460, 2), fade));
    });
    logo.add<Label>({}, "BRIX", TextStyle{.size = 72, .bold = true, .color = palette::brass, .shadow = true});
    logo.add<TranText>({}, system, Text{"SNOOKER  ·  POOL", "斯诺克  ·  美式台球"},
                       TextStyle{.size = 16, .color = palette::quiet})
        .at(0, 50);
    return logo;
}

Label& addEmptyNote(Clip& parent, const Text& words, QPointF place)
{
    return parent
        .add<Label>("empty", words,
                    TextStyle{.size = 20, .color = palette::quiet, .width = 620, .height = 90})
        .at(place.x(), place.y());
}

} // namespace brix
