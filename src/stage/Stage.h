#pragma once

#include "stage/Clip.h"
#include "stage/Flats.h"
#include "stage/PaintThread.h"

#include <QCache>
#include <QGraphicsScene>
#include <QImage>
#include <QRegion>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brix {

/// The top of a display tree, with what its clips share: the clock, the language, the tweens, the
/// pointer and the rasterised pictures.
class Picture;

class Stage final : public QObject {
    Q_OBJECT

public:
    static constexpr QSizeF designSize{1136, 640};
    /// What shows where no clip does.
    static constexpr QColor bareColor{0x07, 0x0b, 0x12};

    Stage(Clock& clock, QSizeF size, Language language);
    ~Stage() override;

    Clip& root() const { return *m_root; }
    QSizeF size() const { return m_scene.sceneRect().size(); }
    Language language() const { return m_language; }
    Clock& clock() const { return m_clock; }
    Tweener& tweener() { return m_tweener; }
    QGraphicsScene& scene() { return m_scene; }
    /// Rasters by picture and size; the least recently used go first.
    QCache<QString, QImage>& rasters() { return m_rasters; }

    /// Device pixels to a stage unit in the window that shows the stage; 0 while none does.
    double pixelsPerUnit() const { return m_pixelsPerUnit; }
    void setPixelsPerUnit(double pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit; }
    /// Hides the clips and rasterises their pictures over the next frames, a few milliseconds in each, then
    /// shows them and calls `ready`: a screen or popup comes in whole, without a frame that takes long.
    /// Parts added before the next frame count too. Dropped if `context` goes; at once without a window.
    void prepare(std::vector<Clip*> clips, QObject& context, Callback ready);
    /// Whether clips wait hidden for their pictures, or a picture is shown stretched while its raster for
    /// a new scale is made.
    bool isPreparing() const;
    /// Draws on the stage's own painting thread, and returns when it is done: all painting of the window and
    /// all rasterising ahead goes there.
    void draw(const std::function<void()>& drawing) { m_painter.run(drawing); }
    /// Draws on one of the stage's threads for drawings that nothing waits for, in turn with the others.
    void drawAside(std::function<void()> drawing) { m_asideThreads.start(std::move(drawing)); }
    /// Returns once all that was given to `drawAside` is drawn: for a picture of what a player would see
    /// a little later, say.
    void waitForAside()
    {
        m_asideThreads.waitForAll();
        m_freeing.waitForAll();
    }
    /// Lets a raster go that is no longer wanted. A large one is freed on a thread aside, as handing its
    /// memory back to the system takes a frame a millisecond or more.
    void letGo(QImage&& raster);
    /// Paints the window. What it shows for the first time is rasterised first, in what is left of the
    /// frame's share; what is not ready by then is kept from sight, with whatever new holds it, until it
    /// is, so that no frame takes long because something opened. It stays visible to the code and to the
    /// pointer meanwhile. `repainted` is the region of the surface that the paint repaints.
    void paintWindow(const std::function<void()>& paint, const QRegion& repainted);
    /// Runs `take`, such as a grab of the window, with all that is kept from sight shown and every paint
    /// whole, however long it takes: for a picture of what a player would see a moment later.
    void paintWhole(const std::function<void()>& take);
    bool isPaintingWindow() const { return m_paintingWindow; }
    /// One paint of the window, or of a flat raster, which may begin within another and ends before it does.
    class Pass {
    public:
        explicit Pass(Stage& stage)
            : m_stage(stage)
            , m_outer(std::exchange(stage.m_pass, ++stage.m_passes))
        {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { m_stage.m_pass = m_outer; }

    private:
        Stage& m_stage;
        int m_outer;
    };
    /// Tells one paint from another, while it goes on: 0 outside them.
    int pass() const { return m_pass; }
    /// What the window's paint repaints, in the surface's device-independent pixels: nothing outside such a
    /// paint, in a paint that `paintWhole` runs, or while a flat raster is made, which is no part of the
    /// window.
    const QRegion* repainted() const
    {
        return m_paintingWindow && !m_flats.isMaking() ? m_repainted : nullptr;
    }
    /// For a picture that wants a raster that it has not got: the stage makes it between frames.
    void awaitRaster(Picture& picture);
    /// Says that a widget lives on the stage for as long as `widget` does. Widgets paint on the main thread
    /// only, so while one lives the window is painted there.
    void embedWidget(QObject& widget);
    bool embedsWidgets() const { return m_widgets > 0; }
    /// What is drawn flat while it grows or shrinks.
    Flats& flats() { return m_flats; }
    const Flats& flats() const { return m_flats; }
    /// Says that the clip paints every pixel of `opaque`, in its own units, or of its box, while it is shown
    /// whole and upright and nothing that holds it masks it: beneath it, nothing need be painted there.
    void addCover(Clip& cover, std::optional<QRectF> opaque = std::nullopt);
    /// Whether a cover is shown now, whole, over all of the stage.
    bool isCovered() const { return isCovered(m_scene.sceneRect(), nullptr); }
    /// Whether a cover other than `lowest`, which lies beneath all of them, such as the background, is shown
    /// now over all of the rect, in stage units.
    bool isCovered(const QRectF& rect, const Clip* lowest) const;
    /// What the covers other than `lowest` hide now, each a rectangle of the stage.
    std::vector<QRectF> coveredRects(const Clip* lowest) const;

    /// Where the pointer is, in stage units.
    QPointF pointer() const { return m_pointer; }
    bool isPointerDown() const { return m_pointerDown; }
    /// The topmost clip with a box of its own that listens at the point; else the root.
    Clip& clipAt(QPointF point) const;
    /// The control at the point, if any.
    Clip* controlAt(QPointF point) const;

    // Input, from the window.
    void movePointer(QPointF point);
    void press(QPointF point);
    void release(QPointF point);

signals:
    /// Before any clip hears of it. Stopping the event keeps it from them all.
    void pressCaptured(brix::PointerEvent& event);
    void releaseCaptured(brix::PointerEvent& event);
    /// The wheel turned by this many notches, positive away from the player.
    void wheeled(double notches);

private:
    /// Beside the main thread and the painting thread.
    static constexpr int asideThreads = 2;

    /// A clip that the stage keeps from sight by its opacity, which it gives back unless the clip's own
    /// code has set another meanwhile.
    struct Withheld {
        double opacity;
        std::shared_ptr<bool> takenOver;
    };

    struct Preparing {
        std::vector<QPointer<Clip>> clips;
        QPointer<QObject> context;
        Callback ready;
        std::optional<std::vector<QPointer<Picture>>> left;
        std::optional<Withheld> withheld;
        /// Its pictures are all made.
        bool finished = false;
        /// So are the flat rasters of those of its clips that are drawn flat.
        bool flatsMade = false;
    };

    /// Rasterises what is being prepared, in what is left of the frame's share, and shows what is ready;
    /// `beforeNs` is what the frame has spent already.
    void prepareSome(qint64 beforeNs);
    /// Shows again what `preparing` kept from sight.
    void show(const Preparing& preparing);
    /// Keeps what is new from sight until its pictures are made, without touching what its code sees.
    void withhold(Clip& clip);
    void rasteriseAwaited(bool hideUnready);
    void bubble(PointerEvent& event, void (Clip::*signal)(PointerEvent&)) const;

    PaintThread m_painter; // First, so that it is the last to go.
    AsideThreads m_asideThreads{asideThreads};
    /// Where rasters are let go, so that freeing them holds up no drawing aside. The large ones go back to
    /// the system as they are freed; trimming after the rest would hold up the main thread.
    AsideThreads m_freeing{1, false};
    Clock& m_clock;
    Language m_language;
    Tweener m_tweener;
    QCache<QString, QImage> m_rasters;
    QGraphicsScene m_scene;
    Clip* m_root;
    double m_pixelsPerUnit = 0;
    std::vector<Preparing> m_preparing;
    std::vector<QPointer<Picture>> m_awaiting;
    /// Spent on rasterising ahead since the frame began.
    qint64 m_aheadSpentNs = 0;
    /// How long the window's paints since the last frame took, and the pointer's presses and releases.
    qint64 m_lastPaintNs = 0;
    qint64 m_inputNs = 0;
    bool m_paintingWindow = false;
    const QRegion* m_repainted = nullptr;
    bool m_paintingWhole = false;
    int m_passes = 0;
    int m_pass = 0;
    int m_widgets = 0;
    struct Cover {
        QPointer<Clip> clip;
        std::optional<QRectF> opaque;
    };
    std::vector<Cover> m_covers;
    Flats m_flats{*this};

    QPointF m_pointer;
    QPointF m_pressPoint;
    bool m_pointerDown = false;
    QPointer<Clip> m_heldControl;
};

} // namespace brix
