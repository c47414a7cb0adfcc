#pragma once

#include "platform/Clock.h"
#include "platform/Text.h"
#include "stage/PointerEvent.h"
#include "stage/Tween.h"

#include <QGraphicsObject>

#include <cmath>

namespace brix {

class Stage;

/// A rectangle of this size about the origin.
inline QRectF centredBox(double width, double height)
{
    return {-width / 2, -height / 2, width, height};
}

/// The whole pixels that lie within `rect`.
inline QRect pixelsWithin(const QRectF& rect)
{
    const QPoint first(static_cast<int>(std::ceil(rect.left())), static_cast<int>(std::ceil(rect.top())));
    const QPoint beyond(static_cast<int>(std::floor(rect.right())),
                        static_cast<int>(std::floor(rect.bottom())));
    return {first, QSize(beyond.x() - first.x(), beyond.y() - first.y())};
}

/// What `Clip::add` gives: the new part, ready to be put in its place.
template <class Part>
struct Added {
    Part& part;

    /// Puts the part's origin there.
    Part& at(double x, double y) const
    {
        part.setPos(x, y);
        return part;
    }

    /// Puts the middle of the part there.
    Part& centredAt(double x, double y) const
    {
        part.setPos(QPointF(x, y) - part.bounds().center());
        return part;
    }

    operator Part&() const { return part; }
    Part* operator->() const { return &part; }
};

/// A node of the display tree. A plain clip draws nothing and only groups its parts.
///
/// A clip belongs to its parent, and leaves through `remove`. From then on none of its tweens, timers
/// and frame hooks run, nor those of its parts.
class Clip : public QGraphicsObject {
    Q_OBJECT

public:
    explicit Clip(Clip& parent);

    /// Builds a part on top of the others. `name` is how tests find it; decoration may go without.
    template <class Part, class... Arguments>
    Added<Part> add(const QString& name, Arguments&&... arguments)
    {
        auto* part = new Part(*this, std::forward<Arguments>(arguments)...);
        part->setObjectName(name);
        return {*part};
    }

    /// Takes the clip off the stage now and frees it once the running handler has returned.
    void remove();
    void removeParts();
    bool isRemoved() const;
    /// Bottom to top, without the removed ones.
    std::vector<Clip*> parts() const;
    Clip* parentClip() const { return static_cast<Clip*>(parentItem()); }
    /// Moves the clip above its siblings.
    void raise();

    Stage& stage() const { return m_stage; }
    Clock& clock() const;
    /// The text in the player's language.
    QString say(const Text& text) const;

    /// The clip's own rectangle: where it is hit, and what it shows of its parts after `maskParts`.
    const QRectF& box() const { return m_box; }
    void setBox(const QRectF& box);
    /// The box; for a clip without one, the extent of its visible parts.
    QRectF bounds() const;
    void maskParts() { setFlag(ItemClipsChildrenToShape); }
    /// Qt repaints what an item covers whenever its scale or turn is set, even to what it was. A clip
    /// repaints only when they change, so that what is mirrored every frame stands still.
    void setScale(double scale);
    void setRotation(double degrees);

    /// Whether the stage point lies on the clip while it is shown, enabled and not masked away there.
    bool hit(QPointF stagePoint) const;
    /// A deaf clip and its parts let presses through to what lies beneath. `hit` still answers.
    void setDeaf(bool deaf = true) { m_deaf = deaf; }
    bool isDeaf() const { return m_deaf; }
    /// A control shows the hand cursor, and is told when it is held down.
    void setControl(bool control = true) { m_control = control; }
    bool isControl() const { return m_control; }
    virtual void setHeld(bool) {}

    Tween& tween(double seconds);
    bool isTweening() const;
    void stopTweens();
    Timer after(double ms, Callback callback);
    Timer every(double ms, Callback callback);
    /// Runs `callback` on every frame, until the connection is broken.
    QMetaObject::Connection onFrame(Callback callback);

    /// Whether the clip tells the stage of each change to what it draws that its place does not show, as a
    /// picture or a canvas does: it may then be drawn with others from one raster of them all.
    bool tellsChanges() const { return m_tellsChanges; }
    /// For a clip that draws itself: promises to tell `Flats::lookChanged` of each such change.
    void setTellsChanges() { m_tellsChanges = true; }

    QRectF boundingRect() const override { return m_box; }
    /// A plain clip draws nothing, unless it is drawn flat.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

signals:
    /// On this clip or on one of its parts.
    void pressed(brix::PointerEvent& event);
    void released(brix::PointerEvent& event);

private:
    friend class Stage;
    explicit Clip(Stage& stage);

    Callback unlessRemoved(Callback callback);

    Stage& m_stage;
    QRectF m_box;
    bool m_removed = false;
    bool m_deaf = false;
    bool m_control = false;
    bool m_tellsChanges = false;
};

} // namespace brix
