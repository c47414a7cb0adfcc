/*
 * Joins a simulator to its picture and its sounds. On each frame, and in `step`, the pointer goes
 * to the simulator and its state is then copied to the layers. The simulator reports events
 * through the observer methods: most act at once, but ball and cushion contacts are gathered until
 * `playContacts` sounds them at the end of `mirror`.
 */
#include "play/table/TableView.h"

#include "play/table/AdjustButtons.h"
#include "play/table/BallLayer.h"
#include "play/table/CueMessage.h"
#include "play/table/CueView.h"
#include "play/table/EffPocketed.h"
#include "play/table/GuideView.h"
#include "play/table/InHandView.h"
#include "play/table/TableSkin.h"
#include "sound/SoundManager.h"
#include "stage/Stage.h"

namespace brix {

// The layers are added to `m_graphic`, so it must be declared before them, and `m_areas` before
// `m_inHand`, which is given it: members are initialised in the order of their declaration.
TableView::TableView(Clip& parent, ISimulator& table, SoundManager& sound)
    : Clip(parent)
    , m_table(table)
    , m_sound(sound)
    , m_graphic(add<Clip>({}))
    , m_skin(m_graphic.add<TableSkin>("bg", table.simType()))
    , m_areas(m_graphic.add<Clip>({}))
    , m_guide(m_graphic.add<GuideView>("guide"))
    , m_balls(m_graphic.add<BallLayer>("balls"))
    , m_cue(m_graphic.add<CueView>({}))
    , m_inHand(m_graphic.add<InHandView>("hand", m_areas, table.ballRadius()))
    , m_effects(m_graphic.add<Clip>({}))
    , m_messages(m_graphic.add<CueMessage>("messages"))
    , m_adjust(add<AdjustButtons>("adjustPanel", table.adjustPanel()))
{
    // The adjust buttons are a child of the view and not of `m_graphic`, so they still take
    // presses.
    m_graphic.setDeaf();
    m_messages.setPos(toPoint(table.geometry().messageAnchor()));
    table.setObserver(this);
    mirror();
    onFrame([this] {
        feedPointer();
        mirror();
    });
}

void TableView::step()
{
    // The pointer is fed first, so that the update works with where it is now and not where it was
    // a frame ago.
    feedPointer();
    m_table.update();
    mirror();
}

QStringList TableView::messages() const
{
    return m_messages.texts();
}

void TableView::feedPointer()
{
    // The stage's pointer is in scene coordinates; the simulator wants it in those of this clip.
    const QPointF pointer = mapFromScene(stage().pointer());
    m_table.setPointer({pointer.x(), pointer.y()});
}

void TableView::mirror()
{
    m_skin.setTheme(m_table.tableID());
    m_guide.mirror(m_table.guider().drawing());
    m_balls.mirror(m_table);
    m_cue.mirror(m_table.cue());
    m_inHand.mirror(m_table.cueBall(), m_table.placeArea());
    m_adjust.mirror();
    playContacts();
}

void TableView::playContacts()
{
    // Both volumes are taken and zeroed before the sound setting is looked at, so contacts made
    // while the sound is off do not pile up and burst out later.
    const double balls = std::exchange(m_ballVolume, 0);
    const double cushions = std::exchange(m_cushionVolume, 0);
    if (balls > 0 && m_sound.soundOn())
        m_sound.playBallHitSound(std::min(balls, 1.0));
    if (cushions > 0 && m_sound.soundOn())
        m_sound.playCushionSound(std::min(cushions, 1.0));
}

void TableView::onCueHit(double volume)
{
    m_sound.playCueHitSound(volume);
}

void TableView::onBallHit(double volume)
{
    // Volumes add as the root of the sum of squares: hits of 0.6 and 0.8 make 1.0, not 1.4. The
    // order of the hits does not matter, and `playContacts` caps the sum at 1.
    m_ballVolume = std::hypot(m_ballVolume, volume);
}

void TableView::onCushionHit(double volume)
{
    m_cushionVolume = std::hypot(m_cushionVolume, volume);
}

void TableView::onPocketHit(bool objectBall)
{
    m_sound.playPocketHitSound();
    if (objectBall)
        m_skin.celebrate();
}

void TableView::onPocketEffect(Vec2 pocket)
{
    m_effects.add<EffPocketed>("pocketEffect").at(pocket.x, pocket.y);
}

void TableView::onRack()
{
    m_sound.playRackSound();
}

void TableView::onCueMessage(const std::string& text)
{
    m_messages.show(QString::fromStdString(text));
}

} // namespace brix
