/*
 * Implements the nodes of the display tree on top of Qt's graphics items. Removal has two stages:
 * the clip is marked and hidden at once, and freed later from the event loop. In between,
 * `isRemoved` answers for the clip and all that it holds, and timers and frame hooks ask it before
 * they run. Painting, tweens and time are passed on to the stage that all clips of a tree share.
 */
#include "stage/Clip.h"

#include "stage/Stage.h"

namespace brix {

Clip::Clip(Stage& stage)
    : m_stage(stage)
{
    // Qt then skips `paint`; a clip that does draw must clear the flag.
    setFlag(ItemHasNoContents);
}

Clip::Clip(Clip& parent)
    : Clip(parent.m_stage)
{
    setParentItem(&parent);
}

void Clip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    m_stage.flats().paint(*this, *painter);
}

void Clip::remove()
{
    // A second call does nothing.
    if (std::exchange(m_removed, true))
        return;
    setVisible(false);
    // The handler now running may belong to this clip, so it cannot be deleted on the spot.
    deleteLater();
}

void Clip::removeParts()
{
    for (Clip* part : parts())
        part->remove();
}

bool Clip::isRemoved() const
{
    // Parts of a removed clip keep their own flag unset, so the holders are asked all the way up.
    return m_removed || (parentClip() && parentClip()->isRemoved());
}

std::vector<Clip*> Clip::parts() const
{
    std::vector<Clip*> found;
    for (QGraphicsItem* item : childItems()) {
        // Children that are not clips are passed over.
        if (auto* part = qobject_cast<Clip*>(item->toGraphicsObject()); part && !part->m_removed)
            found.push_back(part);
    }
    return found;
}

void Clip::raise()
{
    // Needs a parent. With siblings A, B, C, D, raising B puts C and then D beneath it, giving A,
    // C, D, B: the others keep their order.
    const QList<QGraphicsItem*> siblings = parentItem()->childItems();
    for (QGraphicsItem* above : siblings.mid(siblings.indexOf(this) + 1))
        above->stackBefore(this);
}

Clock& Clip::clock() const
{
    return m_stage.clock();
}

QString Clip::say(const Text& text) const
{
    return text.in(m_stage.language());
}

void Clip::setBox(const QRectF& box)
{
    // Must come before the change, while `boundingRect` still gives the old box to Qt.
    prepareGeometryChange();
    m_box = box;
}

void Clip::setScale(double scale)
{
    if (scale != this->scale())
        QGraphicsObject::setScale(scale);
}

void Clip::setRotation(double degrees)
{
    if (degrees != rotation())
        QGraphicsObject::setRotation(degrees);
}

QRectF Clip::bounds() const
{
    QRectF extent = m_box;
    if (extent.isNull()) {
        for (const Clip* part : parts()) {
            // Visibility is judged relative to this clip, so one that is itself hidden can still
            // be measured.
            if (part->isVisibleTo(this))
                extent |= part->mapRectToParent(part->bounds());
        }
    }
    return extent;
}

bool Clip::hit(QPointF stagePoint) const
{
    // A clip scaled to zero has no inverse to map the point back with, and is never hit.
    if (!isVisible() || !isEnabled() || isRemoved() || !sceneTransform().isInvertible())
        return false;
    for (const Clip* outer = parentClip(); outer; outer = outer->parentClip()) {
        const bool masks = outer->flags() & ItemClipsChildrenToShape;
        // Every masking holder must contain the point, not just the nearest.
        if (masks && !outer->m_box.contains(outer->mapFromScene(stagePoint)))
            return false;
    }
    return bounds().contains(mapFromScene(stagePoint));
}

Tween& Clip::tween(double seconds)
{
    return m_stage.tweener().add(*this, seconds);
}

bool Clip::isTweening() const
{
    return m_stage.tweener().isTweening(*this);
}

void Clip::stopTweens()
{
    m_stage.tweener().stop(*this);
}

Timer Clip::after(double ms, Callback callback)
{
    return clock().after(ms, this, unlessRemoved(std::move(callback)));
}

Timer Clip::every(double ms, Callback callback)
{
    return clock().every(ms, this, unlessRemoved(std::move(callback)));
}

QMetaObject::Connection Clip::onFrame(Callback callback)
{
    return connect(&clock(), &Clock::frame, this, unlessRemoved(std::move(callback)));
}

Callback Clip::unlessRemoved(Callback callback)
{
    // The test is made at each call, as the clip or a holder may be removed after the callback was
    // set up.
    return [this, callback = std::move(callback)] {
        if (!isRemoved())
            callback();
    };
}

} // namespace brix
