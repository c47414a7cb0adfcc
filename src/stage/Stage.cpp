#include "stage/Stage.h"

#include "stage/Picture.h"

#include <QElapsedTimer>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brix {
namespace {

constexpr qsizetype rasterCacheBytes = 32 << 20;
/// Of a frame's 16.7 ms, what rasterising ahead may take: the rest is for the frame's own work and its
/// paint, which the first paint of a screen makes large.
constexpr qint64 prepareBudgetNs = 4'000'000;

void collectPictures(Clip& clip, std::vector<QPointer<Picture>>& found)
{
    for (Clip* part : clip.parts()) {
        if (!part->isVisibleTo(&clip))
            continue;
        if (auto* picture = dynamic_cast<Picture*>(part))
            found.emplace_back(picture);
        collectPictures(*part, found);
    }
}

Clip* topmostAt(Clip& clip, QPointF point)
{
    if (clip.isDeaf() || !clip.isVisible())
        return nullptr;
    std::vector<Clip*> topmostFirst = clip.parts();
    std::ranges::reverse(topmostFirst);
    for (Clip* part : topmostFirst) {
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
#ifdef __GLIBC__
    // A picture of a megabyte or more comes straight from the system and goes straight back when freed, as
    // the allocator would otherwise raise this bound as it goes and keep what pictures leave behind.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.setBackgroundBrush(bareColor);
    m_scene.addItem(m_root);
    connect(&clock, &Clock::frame, this, [this] {
        m_tweener.advance();
        prepareSome();
    });
}

Stage::~Stage()
{
    m_scene.clear(); // While the clips can still reach their stage.
}

void Stage::prepare(std::vector<Clip*> clips, QObject& context, Callback ready)
{
    if (m_pixelsPerUnit <= 0) {
        ready();
        return;
    }
    Preparing preparing{.clips = {}, .context = &context, .ready = std::move(ready), .left = std::nullopt};
    for (Clip* clip : clips) {
        // One that is hidden only by what holds it, such as the folded content of a menu, counts too.
        if (clip->isVisibleTo(clip->parentItem())) {
            clip->setVisible(false);
            preparing.clips.emplace_back(clip);
        }
    }
    m_preparing.push_back(std::move(preparing));
}

void Stage::prepareSome()
{
    QElapsedTimer spent;
    spent.start();
    while (!m_preparing.empty() && spent.nsecsElapsed() < prepareBudgetNs) {
        Preparing& first = m_preparing.front();
        if (!first.left) {
            first.left.emplace();
            for (const QPointer<Clip>& clip : first.clips) {
                if (clip)
                    collectPictures(*clip, *first.left);
            }
            std::ranges::reverse(*first.left); // Taken from the back, so that they go in order.
        }
        draw([&] {
            while (!first.left->empty() && spent.nsecsElapsed() < prepareBudgetNs) {
                // A large picture is made a band at a time, over as many frames as it takes.
                if (Picture* picture = first.left->back();
                    picture && !picture->isRemoved() && !picture->prepareRasterSome(spent, prepareBudgetNs))
                    break;
                first.left->pop_back();
            }
        });
        if (!first.left->empty())
            break;
        Preparing done = std::move(first);
        m_preparing.erase(m_preparing.begin());
        for (const QPointer<Clip>& clip : done.clips) {
            if (clip && !clip->isRemoved())
                clip->setVisible(true);
        }
        if (done.context)
            done.ready();
    }
}

void Stage::addCover(Clip& cover)
{
    std::erase_if(m_covers, [](const QPointer<Clip>& gone) { return !gone; });
    m_covers.emplace_back(&cover);
}

bool Stage::isCovered() const
{
    return std::ranges::any_of(m_covers, [this](const QPointer<Clip>& cover) {
        return cover && !cover->isRemoved() && cover->isVisible() && cover->effectiveOpacity() >= 1 &&
               !cover->sceneTransform().isRotating() &&
               cover->mapRectToScene(cover->box()).contains(m_scene.sceneRect());
    });
}

void Stage::embedWidget(QObject& widget)
{
    ++m_widgets;
    connect(&widget, &QObject::destroyed, this, [this] { --m_widgets; });
}

void Stage::giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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
