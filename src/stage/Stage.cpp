#include "stage/Stage.h"

#include "stage/Picture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brix {
namespace {

constexpr qsizetype rasterCacheBytes = 32 << 20;
/// A raster at least this large comes straight from the system, and goes back to it when freed.
constexpr qsizetype largeRasterBytes = 1 << 20;
/// Freeing a raster at least this large may hand pages back to the system, which takes the thread that
/// frees it a fraction of a millisecond or more.
constexpr qsizetype letGoAsideBytes = 128 << 10;
/// Of a frame's 16.7 ms, what rasterising ahead may take at most: the rest is for the frame's own work and
/// its paint, which the first paint of a screen makes large.
constexpr qint64 prepareBudgetNs = 3'000'000;
/// What the frame's timers, tweens, paint and rasterising ahead should fit in together, leaving room for
/// the flush, for a picture that takes longer than was reckoned, and for a paint longer than the last, by
/// which it is reckoned: a popup built in a tween's end, say, is painted larger than what went before.
constexpr qint64 frameWorkNs = 8'000'000;
/// What rasterising ahead may take however long the rest of the frame is, so that a screen being prepared
/// still comes in while something costly runs every frame.
constexpr qint64 leastShareNs = 1'000'000;
/// A frame that has worked longer than this before its paint shows nothing that has just been prepared:
/// the first paint of a screen or popup is the costliest of its frames, and is left a frame of its own.
constexpr qint64 showLeewayNs = 2'000'000;

void collectPictures(Clip& clip, std::vector<QPointer<Picture>>& found)
{
    for (Clip* part : clip.parts()) {
        auto* picture = dynamic_cast<Picture*>(part);
        // One that another part paints is hidden itself, and made with what holds it.
        if (picture && picture->isPaintedElsewhere())
            found.emplace_back(picture);
        if (!part->isVisibleTo(&clip))
            continue;
        if (picture)
            found.emplace_back(picture);
        collectPictures(*part, found);
    }
}

/// Whether the window shows some of the picture now, as far as the masks of what holds it tell.
bool isShownNow(const Picture& picture, const QRectF& stageRect)
{
    if (!picture.isVisible() || picture.effectiveOpacity() <= 0)
        return false;
    QRectF shown = picture.sceneBoundingRect() & stageRect;
    for (const QGraphicsItem* holder = picture.parentItem(); holder && !shown.isEmpty();
         holder = holder->parentItem()) {
        if (holder->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            shown &= holder->sceneBoundingRect();
    }
    return !shown.isEmpty();
}

/// Whether another part may paint the picture from its raster at any frame now, as a band paints a cue's
/// while what holds them both is shown.
bool isPaintedFromInSight(const Picture& picture)
{
    const QGraphicsItem* holder = picture.parentItem();
    return picture.isPaintedElsewhere() && holder && holder->isVisible() && holder->effectiveOpacity() > 0;
}

/// Whether anything shown within the item has been painted: a picture that has, or anything else that
/// draws.
bool showsPainted(const QGraphicsItem& item)
{
    for (const QGraphicsItem* part : item.childItems()) {
        if (!part->isVisible())
            continue;
        const auto* picture = dynamic_cast<const Picture*>(part);
        if (picture ? picture->wasPainted() : !(part->flags() & QGraphicsItem::ItemHasNoContents))
            return true;
        if (showsPainted(*part))
            return true;
    }
    return false;
}

/// The picture, or the furthest of what holds it below `root` that shows nothing painted yet: what is
/// new on the stage.
Clip& newestHolder(Picture& picture, const Clip& root)
{
    Clip* newest = &picture;
    for (Clip* holder = newest->parentClip(); holder && holder != &root && !showsPainted(*holder);
         holder = holder->parentClip())
        newest = holder;
    return *newest;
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
    mallopt(M_MMAP_THRESHOLD, largeRasterBytes);
#endif
    // Qt's pool has a thread for each core. The painting thread keeps one for as long as the frames paint,
    // each thread aside one while drawings wait, and the one that frees rasters one while they wait. With
    // one or two cores, a drawing aside would wait for good, and a screen with it; or a paint would wait
    // for a table drawn aside. One more thread is left for the rest of the pool's work, such as decoding a
    // background or what Qt shares out of the main thread.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::max(pool.maxThreadCount(), 1 + asideThreads + 1 + 1));
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.setBackgroundBrush(bareColor);
    m_scene.addItem(m_root);
    connect(&clock, &Clock::frame, this, [this, &clock] {
        QElapsedTimer tweening;
        tweening.start();
        m_flats.repaintRestingWidgets();
        m_tweener.advance();
        // A frame that built a screen in a timer, a tween or a tap that came before it, or that paints much,
        // has less time for the rest. What they build it paints too, and that paint is larger than the last:
        // it is reckoned at no less than they took.
        const qint64 beforeNs = clock.timersSpentNs() + tweening.nsecsElapsed() + std::exchange(m_inputNs, 0);
        const qint64 othersNs = beforeNs + std::max(std::exchange(m_lastPaintNs, 0), beforeNs);
        m_aheadSpentNs = prepareBudgetNs - std::clamp(frameWorkNs - othersNs, leastShareNs, prepareBudgetNs);
        prepareSome(beforeNs);
        rasteriseAwaited(false);
        // What is left of the share remakes the raster of a popup at rest whose parts have changed.
        if (m_preparing.empty()) {
            QElapsedTimer spent;
            spent.start();
            m_flats.makeAtRest(spent, prepareBudgetNs - m_aheadSpentNs);
            m_aheadSpentNs += spent.nsecsElapsed();
        }
    });
}

Stage::~Stage()
{
    m_scene.clear(); // While the clips can still reach their stage.
}

void Stage::letGo(QImage&& raster)
{
    if (raster.sizeInBytes() < letGoAsideBytes) {
        raster = QImage();
        return;
    }
    m_freeing.start([raster = std::move(raster)]() mutable { raster = QImage(); });
}

void Stage::prepare(std::vector<Clip*> clips, QObject& context, Callback ready)
{
    if (m_pixelsPerUnit <= 0) {
        ready();
        return;
    }
    Preparing preparing{.clips = {},
                        .context = &context,
                        .ready = std::move(ready),
                        .left = std::nullopt,
                        .withheld = std::nullopt};
    for (Clip* clip : clips) {
        // One that is hidden only by what holds it, such as the folded content of a menu, counts too.
        if (clip->isVisibleTo(clip->parentItem())) {
            clip->setVisible(false);
            preparing.clips.emplace_back(clip);
        }
    }
    m_preparing.push_back(std::move(preparing));
}

void Stage::prepareSome(qint64 beforeNs)
{
    QElapsedTimer spent;
    spent.start();
    const qint64 budgetNs = prepareBudgetNs - m_aheadSpentNs;
    const auto counted = qScopeGuard([&] { m_aheadSpentNs += spent.nsecsElapsed(); });
    if (m_preparing.empty() || spent.nsecsElapsed() >= budgetNs)
        return;
    // Only the first in line: once shown, its first paint and the raster that it grows open from are the
    // frame's, and what waits behind it begins at the next.
    Preparing& first = m_preparing.front();
    if (!first.left) {
        first.left.emplace();
        for (const QPointer<Clip>& clip : first.clips) {
            if (auto* picture = dynamic_cast<Picture*>(clip.data()))
                first.left->emplace_back(picture);
            if (clip)
                collectPictures(*clip, *first.left);
        }
        std::ranges::reverse(*first.left); // Taken from the back, so that they go in order.
    }
    draw([&] {
        // The share is reckoned from here, as for what waits to be shown: on a busy machine the painting
        // thread may be slow to wake or to start, and the share would go on waiting for it.
        spent.restart();
        std::vector<QPointer<Picture>> aside;
        while (!first.left->empty() && spent.nsecsElapsed() < budgetNs) {
            // A large picture is made a band at a time, over as many frames as it takes.
            if (Picture* picture = first.left->back(); picture && !picture->isRemoved()) {
                const Picture::Progress progress = picture->prepareRasterSome(spent, budgetNs);
                if (progress == Picture::Progress::Partly)
                    break;
                if (progress == Picture::Progress::Aside)
                    aside.push_back(picture);
            }
            first.left->pop_back();
        }
        // What another thread makes is looked at again at the next frame, after the rest.
        first.left->insert(first.left->begin(), aside.rbegin(), aside.rend());
    });
    if (!first.left->empty())
        return;
    // What grows open from a flat raster has it made too, so that the frame that shows it only copies it.
    if (!first.flatsMade) {
        for (const QPointer<Clip>& clip : first.clips) {
            if (clip && !m_flats.makeAhead(*clip, spent, budgetNs))
                return;
        }
        first.flatsMade = true;
    }
    // Shown at the next frame, however long that one has worked.
    if (!std::exchange(first.finished, true) && beforeNs + spent.nsecsElapsed() > showLeewayNs)
        return;
    Preparing done = std::move(first);
    m_preparing.erase(m_preparing.begin());
    show(done);
    if (done.context)
        done.ready();
}

void Stage::show(const Preparing& done)
{
    for (const QPointer<Clip>& clip : done.clips) {
        if (!clip || clip->isRemoved())
            continue;
        if (!done.withheld) {
            clip->setVisible(true);
            continue;
        }
        disconnect(clip, &QGraphicsObject::opacityChanged, this, nullptr);
        if (!*done.withheld->takenOver)
            clip->setOpacity(done.withheld->opacity);
    }
}

bool Stage::isPreparing() const
{
    // A picture that is shown stretched, or drawn anew, is made sharp at the next frame; without a window
    // nothing is shown.
    const auto isShownStretched = [this](const QPointer<Picture>& picture) {
        return picture && !picture->isRemoved() && picture->wasPainted() &&
               isShownNow(*picture, m_scene.sceneRect());
    };
    return !m_preparing.empty() || (m_pixelsPerUnit > 0 && std::ranges::any_of(m_awaiting, isShownStretched));
}

void Stage::withhold(Clip& clip)
{
    const auto takenOver = std::make_shared<bool>(false);
    const double opacity = clip.opacity();
    clip.setOpacity(0);
    connect(&clip, &QGraphicsObject::opacityChanged, this, [takenOver] { *takenOver = true; });
    m_preparing.push_back({.clips = {&clip},
                           .context = &clip,
                           .ready = [] {},
                           .left = std::nullopt,
                           .withheld = Withheld{.opacity = opacity, .takenOver = takenOver}});
}

void Stage::awaitRaster(Picture& picture)
{
    m_awaiting.emplace_back(&picture);
}

void Stage::rasteriseAwaited(bool hideUnready)
{
    QSet<const Picture*> listed;
    std::erase_if(m_awaiting, [&listed](const QPointer<Picture>& picture) {
        if (!picture || picture->isRemoved() || (picture->hasRaster() && !picture->isVisible()))
            return true;
        const qsizetype before = listed.size();
        listed.insert(picture.data());
        return listed.size() == before;
    });
    if (m_pixelsPerUnit <= 0 || m_awaiting.empty())
        return;

    // What the window shows now, in the order it was made, and what may be painted from elsewhere at the
    // next frame: drawn anew, such as a cue's picture on a table that opened without a switch, it would
    // otherwise be made in the paint that first shows it. What is masked away or beyond the edge waits
    // until it comes into sight.
    std::vector<Picture*> shownNow;
    // One shown stretched from an older raster is painted again once it is sharp. One drawn anew has no
    // raster until it is made, and is to be painted already: another paint would only cost.
    std::vector<Picture*> shownStretched;
    for (const QPointer<Picture>& picture : m_awaiting) {
        if (isShownNow(*picture, m_scene.sceneRect()) || isPaintedFromInSight(*picture)) {
            shownNow.push_back(picture);
            if (picture->wasPainted() && picture->hasRaster())
                shownStretched.push_back(picture);
        }
    }

    QElapsedTimer spent;
    spent.start();
    const qint64 budgetNs = prepareBudgetNs - m_aheadSpentNs;
    std::vector<Picture*> ready;
    draw([&] {
        // The share is reckoned from here: on a busy machine the painting thread may be slow to wake, and
        // what waits would then never be made in a paint.
        spent.restart();
        for (Picture* picture : shownNow) {
            // One whose raster is made already costs nothing, whatever is left of the share.
            if (picture->hasCurrentRaster() ||
                (spent.nsecsElapsed() < budgetNs &&
                 picture->prepareRasterSome(spent, budgetNs) == Picture::Progress::Made))
                ready.push_back(picture);
        }
    });
    m_aheadSpentNs += spent.nsecsElapsed();
    for (Picture* picture : ready) {
        if (std::ranges::find(shownStretched, picture) != shownStretched.end())
            picture->update();
    }
    std::erase_if(m_awaiting, [&](const QPointer<Picture>& picture) {
        return std::ranges::find(ready, picture.data()) != ready.end();
    });

    if (!hideUnready)
        return;
    for (Picture* picture : shownNow) {
        // One that has a raster for another scale is shown stretched from it. One painted from elsewhere is
        // made in the paint that needs it, and what holds it stays in sight.
        if (std::ranges::find(ready, picture) == ready.end() && !picture->wasPainted() &&
            !picture->hasRaster() && !picture->isPaintedElsewhere() && picture->effectiveOpacity() > 0)
            withhold(newestHolder(*picture, *m_root));
    }
}

void Stage::paintWhole(const std::function<void()>& take)
{
    std::erase_if(m_preparing, [this](const Preparing& preparing) {
        if (preparing.withheld)
            show(preparing);
        return preparing.withheld.has_value();
    });
    m_paintingWhole = true;
    const auto painted = qScopeGuard([this] { m_paintingWhole = false; });
    take();
}

void Stage::paintWindow(const std::function<void()>& paint, const QRegion& repainted)
{
    m_repainted = &repainted;
    if (!m_paintingWhole)
        rasteriseAwaited(true);
    m_flats.refresh();
    m_paintingWindow = !m_paintingWhole;
    QElapsedTimer painting;
    painting.start();
    const auto painted = qScopeGuard([&] {
        if (std::exchange(m_paintingWindow, false))
            m_lastPaintNs += painting.nsecsElapsed();
        m_repainted = nullptr;
    });
    const Pass pass(*this);
    if (embedsWidgets())
        paint();
    else
        draw(paint);
}

void Stage::addCover(Clip& cover, std::optional<QRectF> opaque)
{
    std::erase_if(m_covers, [](const Cover& gone) { return !gone.clip; });
    m_covers.push_back({.clip = &cover, .opaque = opaque});
}

bool Stage::isCovered(const QRectF& rect, const Clip* lowest) const
{
    return std::ranges::any_of(coveredRects(lowest),
                               [&](const QRectF& covered) { return covered.contains(rect); });
}

std::vector<QRectF> Stage::coveredRects(const Clip* lowest) const
{
    std::vector<QRectF> covered;
    for (const Cover& cover : m_covers) {
        const Clip* clip = cover.clip;
        if (!clip || clip == lowest || clip->isRemoved() || !clip->isVisible() ||
            clip->effectiveOpacity() < 1 || clip->sceneTransform().isRotating())
            continue;
        // What masks its parts may hide some of it.
        bool masked = false;
        for (const QGraphicsItem* holder = clip->parentItem(); holder && !masked;
             holder = holder->parentItem())
            masked = holder->flags() & QGraphicsItem::ItemClipsChildrenToShape;
        if (!masked)
            covered.push_back(clip->mapRectToScene(cover.opaque.value_or(clip->box())));
    }
    return covered;
}

void Stage::embedWidget(QObject& widget)
{
    ++m_widgets;
    connect(&widget, &QObject::destroyed, this, [this] { --m_widgets; });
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
    QElapsedTimer handling;
    handling.start();
    const auto counted = qScopeGuard([&] { m_inputNs += handling.nsecsElapsed(); });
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
    QElapsedTimer handling;
    handling.start();
    const auto counted = qScopeGuard([&] { m_inputNs += handling.nsecsElapsed(); });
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
