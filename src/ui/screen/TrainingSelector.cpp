#include "ui/screen/TrainingSelector.h"

#include "art/Balls.h"
#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "catalog/LocalLevelSettings.h"
#include "engine/sim/SimSnooker.h"
#include "profile/Profile.h"
#include "sound/SoundManager.h"
#include "stage/Stage.h"
#include "ui/Navigator.h"
#include "ui/panel/PanelExit.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

using LocalLevelSettings::freePlay;
using LocalLevelSettings::numberOfLevels;

constexpr int columns = 6;
constexpr QSizeF cardSize(168, 190);
constexpr QSizeF cardPitch(180, 202);

/// The level's table with its balls set up, drawn a good deal larger than life.
Clip& addLayout(Clip& card, int level, double width)
{
    constexpr double ballRadius = 17;
    TablePicture& table = card.add<TablePicture>({}, SimType::Snooker, 0, width);
    table.add<Picture>({}, table.box(), [level, scale = table.tableScale()](QPainter& painter) {
        const auto& layout = LocalLevelSettings::level(level).layout;
        const auto balls =
            layout ? std::make_unique<SimSnooker>(TableSetup(), *layout) : std::make_unique<SimSnooker>();
        painter.scale(scale, scale);
        for (const BallBase* ball : balls->allBalls())
            drawBall(painter, snookerBall(snookerValue(ball->color())), toPoint(ball->position()),
                     ballRadius);
    });
    return table;
}

/// "Pot the pink" out of "S1: Pot the pink".
Text taskOf(int level)
{
    const auto afterColon = [](QString line) { return line.replace(u'：', ':').section(':', 1).trimmed(); };
    const Text& line = LocalLevelSettings::level(level).descShort;
    return {afterColon(line.en), afterColon(line.zh)};
}

} // namespace

TrainingSelector::TrainingSelector(Services& services)
    : ViewState(services)
{
    const double middle = Stage::designSize.width() / 2;
    add<Label>("title", Text{"Snooker training", "斯诺克训练"},
               TextStyle{.size = 34, .bold = true, .color = palette::brass, .shadow = true})
        .at(middle, 48);
    for (int index = 0; index < numberOfLevels; ++index) {
        const int row = index / columns;
        addTask(index + 1, {middle + (index % columns - (columns - 1) / 2.0) * cardPitch.width(),
                            188 + row * cardPitch.height()});
    }
    addFreePlay();

    m_exit = &services.open<PanelExit>(whileAlive(
        this, [this] { leave([&navigator = this->services().navigator] { navigator.showMainMenu(); }); }));
    slideInFrom(Qt::BottomEdge);
    services.sound.playMusic();
}

bool TrainingSelector::isOpen(int level) const
{
    const int reached = std::max(1, services().profile.datas.trainingLevel());
    return (level == freePlay ? numberOfLevels : level) <= reached;
}

void TrainingSelector::addTask(int level, QPointF place)
{
    const QRectF area = centredBox(cardSize.width(), cardSize.height());
    const bool passed = level < services().profile.datas.trainingLevel();
    Control& card = add<Control>("lvl" + QString::number(level), area).at(place.x(), place.y());
    Clip& face = card.face();
    face.add<Panel>({}, area, isOpen(level) && !passed ? PanelLook::Framed : PanelLook::Plain, 16);
    addLayout(face, level, 150).setY(-46);
    face.add<Label>({}, "S" + QString::number(level),
                    TextStyle{.size = 22, .bold = true, .color = palette::brass, .align = Align::Left})
        .at(-70, 15);
    face.add<Label>({}, taskOf(level),
                    TextStyle{.size = 15, .align = Align::Left, .width = 144, .height = 56})
        .at(-70, 58);
    if (isOpen(level))
        face.add<Emblem>({}, passed ? EmblemKind::Star : EmblemKind::UnlitStar, 26).at(58, 15);
    else
        card.add<Icon>("lock", glyph::locked, 36, palette::text).at(0, -46);
    offer(card, level);
}

void TrainingSelector::addFreePlay()
{
    const QRectF area = centredBox(columns * cardPitch.width() - 12, 112);
    Control& card = add<Control>("lvl0", area).at(Stage::designSize.width() / 2, 555);
    Clip& face = card.face();
    face.add<Panel>({}, area, rgb(0x2c8a58), 16);
    addLayout(face, freePlay, 170).setX(area.left() + 99);
    face.add<Label>({}, Text{"Free play", "自由练习"},
                    TextStyle{.size = 28, .bold = true, .align = Align::Left})
        .at(area.left() + 208, -16);
    const Text note =
        isOpen(freePlay) ? taskOf(freePlay) : Text{"Opens together with S12", "与 S12 同时开放"};
    face.add<Label>({}, note, TextStyle{.align = Align::Left}).at(area.left() + 208, 20);
    card.add<Icon>(isOpen(freePlay) ? "" : "lock", isOpen(freePlay) ? glyph::play : glyph::locked, 40,
                   palette::text)
        .at(area.right() - 60, 0);
    offer(card, freePlay);
}

void TrainingSelector::offer(Clip& card, int level)
{
    // The lock is not on the card's face, so it stays bright while the card is dimmed.
    card.setEnabled(isOpen(level));
    taps().on(card, [this, level] {
        leave([&navigator = services().navigator, level] { navigator.startTraining(level); });
    });
}

void TrainingSelector::leave(Callback next)
{
    if (std::exchange(deleted, true))
        return;
    m_exit->deleteMe();
    slideOutBelow(std::move(next));
}

} // namespace brix
