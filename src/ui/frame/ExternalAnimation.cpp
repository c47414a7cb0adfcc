/*
 * Plays a keyframed effect from a JSON file. The layers become pictures or labels under one clip,
 * each key becomes a tween on its layer's art, and the clip removes itself once the file's frame
 * count has passed.
 */
#include "ui/frame/ExternalAnimation.h"

#include "art/Label.h"
#include "art/Paint.h"
#include "platform/Platform.h"
#include "sound/SoundManager.h"
#include "ui/Services.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

struct Key {
    double frame, x, y, scale, rotation, opacity;
};

Key keyOf(const Json& row)
{
    const auto at = [&](std::size_t index) {
        // A number missing from a short row counts as 0, so a key without scale or opacity hides
        // its layer.
        return row.is_array() && index < row.size() ? numberOf(row[index]).value_or(0) : 0;
    };
    return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

Clip& addArt(Clip& animation, const Json& layer)
{
    if (const QString svg = textAt(layer, "svg"); !svg.isEmpty()) {
        const double size = 2.0 * intAt(layer, "radius");
        return animation.add<Picture>({}, centredBox(size, size),
                                      [svg](QPainter& painter) { drawSvg(painter, svg); });
    }
    return animation.add<Label>({}, Text{textAt(layer, "en"), textAt(layer, "zh")},
                                TextStyle{.size = 22, .bold = true, .color = palette::brass, .shadow = true});
}

void addLayer(Clip& animation, const Json& layer)
{
    Clip& art = addArt(animation, layer);
    double lastFrame = 0;
    // Unseen until its first key; one later than frame 0 is eased into from here.
    art.setOpacity(0);
    for (const Json& row : memberOf(layer, "keys")) {
        const Key key = keyOf(row);
        // Each tween waits for the key before it: keys at frames 0, 30 and 90 give lengths of 0,
        // 30 and 60 frames after delays of 0, 0 and 30.
        art.tween((key.frame - lastFrame) / Clock::frameRate)
            .delay(lastFrame / Clock::frameRate)
            .pos({key.x, key.y})
            .scale(key.scale)
            .rotation(key.rotation)
            .opacity(key.opacity);
        lastFrame = key.frame;
    }
}

} // namespace

void playExternelAnimation(Services& services, const QString& path)
{
    Clip& layer = services.view.effLayer();
    // Cleared before the file is read, so an unreadable file still ends what was playing.
    layer.removeParts();
    const Json file = parseJson(services.platform.shipped.read(path).value_or(""));
    if (!memberOf(file, "layers").is_array())
        return;

    Clip& animation = layer.add<Clip>("animation");
    animation.setPos(services.view.centre());
    animation.setScale(services.view.ui_scale());
    for (const Json& each : file["layers"])
        addLayer(animation, each);
    animation.after(intAt(file, "frames") * Clock::frameMs, [&animation] { animation.remove(); });
    services.sound.playEffectSound();
}

} // namespace brix
