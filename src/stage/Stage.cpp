#include "stage/Stage.h"

#include <ranges>

namespace brix {
namespace {

constexpr qsizetype rasterCacheBytes = 48 << 20;

Clip* topmostAt(Clip& clip, QPointF point)
{
    if (clip.isDeaf() || !clip.isVisible())
        return nullptr;
    const std::vector<Clip*> parts = clip.parts();
    for (Clip* part : std::views::reverse(parts)) {
        if (Clip* found = topmostAt(*part, point))
            return found;
    }
    return !clip.box().isNull() && clip.hit(point) ? &clip : nullptr;
}

} // namespace

Stage::Stage(Clock& clock, QSizeF size, Language language)
    : m_clock(clock)
    , m_language(language)
    , m_rasters(rasterCacheBytes)
    , m_scene(QRectF({}, size))
    , m_root(new Clip(*this))
{
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.setBackgroundBrush(bareColor);
    m_scene.addItem(m_root);
    connect(&clock, &Clock::frame, this, [this] { m_tweener.advance(); });
}

Stage::~Stage()
{
    m_scene.clear(); // While the clips can still reach their stage.
}

Clip& Stage::clipAt(QPointF point) const
{
    Clip* found = topmostAt(*m_root, point);
    return found ? *found : *m_root;
}

Clip* Stage::controlAt(QPointF point) const
{
    Clip* clip = &clipAt(point);
    while (clip && !clip->isControl())
        clip = clip->parentClip();
    return clip;
}

void Stage::movePointer(QPointF point)
{
    m_pointer = point;
    if (m_heldControl)
        m_heldControl->setHeld(m_heldControl->hit(point));
}

void Stage::press(QPointF point)
{
    m_pointerDown = true;
    m_pressPoint = point;
    m_heldControl = controlAt(point);
    movePointer(point);

    PointerEvent event{point, point};
    emit pressCaptured(event);
    bubble(event, &Clip::pressed);
}

void Stage::release(QPointF point)
{
    m_pointerDown = false;
    m_pointer = point;
    if (Clip* held = std::exchange(m_heldControl, nullptr))
        held->setHeld(false);

    PointerEvent event{point, m_pressPoint};
    emit releaseCaptured(event);
    bubble(event, &Clip::released);
}

void Stage::bubble(PointerEvent& event, void (Clip::*signal)(PointerEvent&)) const
{
    for (Clip* clip = &clipAt(event.pos); clip && !event.stopped; clip = clip->parentClip())
        emit(clip->*signal)(event);
}

} // namespace brix
