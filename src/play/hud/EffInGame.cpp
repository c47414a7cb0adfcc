#include "play/hud/EffInGame.h"

#include "art/Emblems.h"
#include "art/Label.h"
#include "art/Paint.h"
#include "sound/SoundManager.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

const QRectF ribbon = centredBox(720, 104);

struct Banner {
    Text words;
    EmblemKind emblem;
    bool cheers = true;
};

Banner bannerOf(EffInGame::Kind kind, bool won)
{
    using enum EffInGame::Kind;
    switch (kind) {
    case SnookerTask:
        return won ? Banner{{"Well played!", "漂亮！"}, EmblemKind::Star}
                   : Banner{{"Not this time", "再接再厉"}, EmblemKind::UnlitStar, false};
    case QuickFire: return {{"Time's up!", "时间到！"}, EmblemKind::Star};
    case Match:
        return won ? Banner{{"You win!", "你赢了！"}, EmblemKind::GoldTrophy}
                   : Banner{{"You lose", "你输了"}, EmblemKind::UnlitStar, false};
    case Century: return {{"Century break!", "单杆过百！"}, EmblemKind::SilverTrophy};
    case Maximum: return {{"147!", "满分 147！"}, EmblemKind::JewelledTrophy};
    case Clearance: break;
    }
    return {{"Clearance!", "一杆清台！"}, EmblemKind::Crown};
}

void drawRibbon(QPainter& painter)
{
    const auto fading = [](const QColor& color) {
        return horizontalGradient(ribbon,
                                  {{0, faded(color, 0)}, {0.2, color}, {0.8, color}, {1, faded(color, 0)}});
    };
    painter.fillRect(ribbon, fading(faded(palette::well, 0.9)));
    for (const double y : {ribbon.top(), ribbon.bottom() - 2})
        painter.fillRect(QRectF(ribbon.left(), y, ribbon.width(), 2), fading(palette::brass));
}

} // namespace

EffInGame::EffInGame(Services& services, Kind kind, bool won, Callback onEnd)
    : Clip(services.view.uiLayer())
{
    const Banner banner = bannerOf(kind, won);
    if (banner.cheers)
        add<Emblem>({}, EmblemKind::Rays, 300).at(0, -76);
    add<Picture>({}, ribbon, drawRibbon).at(0, 56);
    add<Emblem>({}, banner.emblem, 160).at(0, -76);
    add<Label>("words", banner.words,
               TextStyle{.size = 54,
                         .bold = true,
                         .color = banner.cheers ? palette::brass : palette::text,
                         .shadow = true})
        .at(0, 56);
    // Dropped in from four times its size, or grown from a tenth, too quickly to follow: smoothing each
    // frame would cost it more than the frame has.
    for (Clip* part : parts()) {
        if (auto* picture = dynamic_cast<Picture*>(part))
            picture->setCoarseWhileScaling();
    }

    // An end drops onto the table; a highlight grows out of it.
    const double restScale = services.view.ui_scale();
    const bool isEnd = kind == Kind::SnookerTask || kind == Kind::QuickFire || kind == Kind::Match;
    setDeaf();
    setPos(services.view.centre());
    const double startScale = isEnd ? 4 * restScale : 0.1;
    // Rasterised at the largest that it is shown, which for an end takes several frames: it is heard and
    // starts to move once it can be shown.
    setScale(std::max(startScale, restScale));
    services.stage.prepare(
        {this}, *this,
        [this, &services, startScale, restScale, cheers = banner.cheers, onEnd = std::move(onEnd)] {
            setScale(startScale);
            cheers ? services.sound.randomApploud() : services.sound.randomSign();
            const auto fadeAway = [this, onEnd] {
                tween(0.7).delay(2.5).opacity(0).then([this, onEnd] {
                    remove();
                    runIfSet(onEnd);
                });
            };
            tween(0.3)
                .delay(0.01)
                .scale(restScale)
                .ease(Ease::BounceOut)
                .onStart([&services] { services.sound.playTween(); })
                .then(fadeAway);
        });
}

} // namespace brix
