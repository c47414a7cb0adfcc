#include "ui/panel/PlayerCard.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Gauges.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "catalog/Progression.h"
#include "stage/Stage.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

#include <memory>

namespace brix {
namespace {

const QRectF cardBox = centredBox(240, 250);
constexpr double pictureY = -36;
constexpr double shineRadius = 225;
constexpr double shineDegreesPerFrame = 10;

/// Two broad, soft beams: narrow rays would flicker at the speed at which it turns.
void drawShine(QPainter& painter)
{
    const QColor light = rgb(0xffdf8a);
    const QBrush fading = radialGradient({}, shineRadius, {{0, faded(light, 0.05)}, {1, faded(light, 0)}});
    for (int degrees = 10; degrees <= 120; degrees += 10) {
        QPainterPath beams;
        for (const int heading : {0, 180}) {
            beams.moveTo(0, 0);
            beams.arcTo(centredBox(2 * shineRadius, 2 * shineRadius), heading - degrees / 2.0, degrees);
        }
        painter.fillPath(beams, fading);
    }
}

} // namespace

PlayerCard::PlayerCard(Clip& parent, Services& services)
    : Clip(parent)
    , m_services(services)
{
    fill({"Looking for a player…", "正在寻找对手…"}, "?");
    m_face.add<Panel>({}, centredBox(132, 132).translated(0, pictureY), PanelLook::Well, 24);
    m_face.add<Spinner>({}, 72).at(0, pictureY);
}

PlayerCard::PlayerCard(Clip& parent, Services& services, const PlayerData& player)
    : Clip(parent)
    , m_services(services)
{
    setPlayer(player);
}

void PlayerCard::setPlayer(const PlayerData& player)
{
    fill(player.name().isEmpty() ? "Guest" + player.id() : player.name(), levelText(player.level()));
    m_face.add<Avatar>("avatar", m_services, player, 132).at(0, pictureY);
    m_face.add<TitleBadge>("lvlicon", getNickLevel(player.level()), 48).at(62, pictureY + 52).setDeaf();
    addVipMark(m_face, player.isVip(), {-60, pictureY - 58}, 44);
}

void PlayerCard::fill(const Text& name, const Text& level)
{
    m_face.removeParts();
    m_face.add<Panel>({}, cardBox, PanelLook::Plain, 22);
    m_face.add<Label>("pname", name, TextStyle{.size = 24, .bold = true, .width = 216}).at(0, 64);
    m_face.add<Label>("plevel", level, TextStyle{.size = 17, .bold = true, .color = palette::brass})
        .at(0, 97);
}

Tween& PlayerCard::crown()
{
    m_behind.setDeaf();
    // It grows in with the card that it crowns, drawn unsmoothed until it comes to rest.
    m_behind.add<Emblem>({}, EmblemKind::Rays, 2 * shineRadius)->setCoarseWhileScaling();
    // It turns every frame, and is too faint to show steps. All its light lies within the circle in its box:
    // turned within that box, only the box is painted again in each frame, not the upright one around the
    // turned box, which is twice as large.
    const QRectF shineBox = centredBox(2 * shineRadius, 2 * shineRadius);
    Picture& shine = m_behind.add<Picture>({}, shineBox, drawShine);
    shine.setCoarseWhileScaling();
    shine.setResolution(0.5);
    shine.setPaintedElsewhere();
    auto degrees = std::make_shared<double>(0);
    Canvas& turning = m_behind.add<Canvas>("shine", shineBox, [&shine, shineBox, degrees](QPainter& painter) {
        painter.setClipRect(shineBox, Qt::IntersectClip);
        painter.rotate(*degrees);
        shine.paintOn(painter);
    });
    turning.onFrame([&turning, degrees] {
        *degrees = std::fmod(*degrees + shineDegreesPerFrame, 360);
        turning.redraw();
    });
    // Both are large to make: on a card already shown they come in once they are made, over the frames
    // before, rather than in the frame that first paints them.
    stage().prepare({&m_behind}, *this, [] {});

    Button& banner = add<Button>("winner", Text{"Winner", "获胜"}, ButtonStyle{Tone::Brass, 170, 40});
    banner.setGlyph(glyph::crown);
    banner.setDeaf();
    banner.setY(mapFromScene(0, 0).y() - 40);
    return banner.tween(0.4).delay(0.1).y(cardBox.top() - 6);
}

} // namespace brix
