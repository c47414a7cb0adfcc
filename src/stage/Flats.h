#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsItem;
class QPainter;

namespace brix {

class Clip;
class Stage;

/// The clips that are drawn flat while a tween scales them: each with all its parts from one raster of
/// them all, made at the larger end of the tween. A popup that grows open then copies one picture a frame,
/// not each of its parts scaled. And what lies beneath a veil that fades over the whole window, such as a
/// popup's shade: that is drawn from one raster of the window while the veil fades.
///
/// While a part moves, changes, comes or goes, the raster would show what was: from then until the tween
/// ends, the parts are drawn each on its own again.
///
/// The raster's pixels lie on the window's own, so that where the clip comes to rest it is copied pixel for
/// pixel and shows what the parts would. There the parts take over with no paint of their own: each is
/// painted again only once it changes, but for a widget such as a text input, whose caret and selection the
/// raster may not show as they are now.
class Flats {
public:
    explicit Flats(Stage& stage)
        : m_stage(stage)
    {}

    /// For a clip that draws nothing itself.
    void add(Clip& clip);
    /// Before a paint of the window: makes the rasters that it will show, and drops those that it will not.
    void refresh();
    /// As a frame begins: has the widgets within a clip that came to rest in the last paint painted again,
    /// with whatever else the frame paints rather than in a paint of their own.
    void repaintRestingWidgets();
    /// Whether the item is drawn as a part of what holds it, or with what lies beneath a veil, or not at all
    /// beneath a shut curtain, and so not on its own.
    bool isDrawnFlat(const QGraphicsItem& part) const;
    /// The clip whose raster is being made now, which its parts are drawn into as it will stand at the
    /// larger end of its tween.
    const Clip* beingMade() const { return m_beingMade; }
    /// Draws the clip's raster, if it is drawn flat now.
    void paint(const Clip& clip, QPainter& painter);
    /// Says that what the part shows has changed in a way that its place and its raster do not tell, such as
    /// the text in an input.
    void lookChanged(const QGraphicsItem& part);
    /// For a clip kept from sight while its pictures are made, once they are: makes its raster ahead of the
    /// frame that shows it, some rows at a time until `spent` reaches `budgetNs`, so that the frame that
    /// shows it only copies it. True once it is made, or is not to be made ahead, as when its parts move.
    bool makeAhead(const Clip& clip, const QElapsedTimer& spent, qint64 budgetNs);
    /// Between frames, for each clip at rest whose parts have changed since its raster was made and kept
    /// still since the frame before, which painted nothing: makes its raster again, some rows at a time until
    /// `spent` reaches `budgetNs`, so that it shrinks shut from a raster made ahead, as it grew open, rather
    /// than one made in the frame that begins it.
    void makeAtRest(const QElapsedTimer& spent, qint64 budgetNs);

    /// For a clip over all of the window that fades in and out, as a dimmer does, which repaints the window
    /// whole in each frame of its fade. Meanwhile what lies beneath it is painted from one raster of the
    /// window instead: made in the first paint once nothing beneath has changed since the paint before, and
    /// made again once something does.
    void addVeil(Clip& veil);
    /// First in a paint of the window, which repaints all of it if `whole`: paints what lies beneath a
    /// fading veil from its raster, and makes that first if it is to be made. True if it did, and what lies
    /// beneath then paints nothing itself.
    bool paintBeneathVeil(QPainter& painter, bool whole);
    /// Before the veil paints itself: takes the raster of what lies beneath from the window, if it is to be
    /// made in this paint.
    void paintingVeil(const Clip& veil, QPainter& painter);
    /// For a clip over all of the window that hides everything beneath it while it is `shut`, as a switch's
    /// mask does once it has closed: what lies beneath then paints nothing in the window, though it changes.
    void setShut(Clip& curtain, bool shut);
    /// Whether the item lies beneath the shut curtain in this paint of the window: it stands in the window,
    /// though nothing of it can be seen.
    bool isHidden(const QGraphicsItem& item) const;
    /// Whether a raster is being made, of a clip or of what lies beneath a veil, rather than the window
    /// painted.
    bool isMaking() const { return m_beingMade || m_makingBeneath; }

private:
    struct Placement {
        /// In device pixels at `scale` to a unit of the clip, from the whole pixel at or before its origin.
        QRect pixels;
        double scale = 0;
        /// Where in that pixel the origin lies.
        QPointF offset;

        /// The same raster would be made for both, but for the rounding of the scale.
        bool isLike(const Placement& other) const;
    };

    /// The memory of a raster, taken on another thread and handed over once it is.
    struct Taking {
        QSize size;
        QImage raster;
        std::atomic<bool> taken = false;
    };

    struct Flat {
        QPointer<Clip> clip;
        /// Kept for as long as the clip lives, for its next tween, such as shrinking shut, unless given up.
        QImage raster;
        /// A raster too large to take in a frame, being taken on another thread.
        std::shared_ptr<Taking> taking;
        /// Drawn in place of the parts.
        bool shown = false;
        /// Copied pixel for pixel where the clip came to rest, in this paint: from the next, the parts are
        /// drawn on their own, though nothing but the widgets within is painted for it.
        bool resting = false;
        /// The last paint copied it pixel for pixel.
        bool copiedWhole = false;
        /// Where the raster goes.
        Placement placement;
        /// What the parts looked like when the raster was made.
        std::optional<std::size_t> look;
        /// What they look like in the raster being made ahead, and how many of its rows are made.
        std::optional<std::size_t> makingLook;
        int rowsMade = 0;
        /// What they looked like at a frame while the clip was at rest, and how many paints of the window
        /// there had been by then.
        std::optional<std::size_t> restingLook;
        int restingPaints = -1;
        /// What they looked like at the last paint, and where they stood.
        std::optional<std::size_t> seen;
        std::optional<std::size_t> seenPlaces;
        /// Kept from sight at the last paint, as while the stage makes its pictures.
        bool hidden = false;
        /// Drawn part by part for the rest of the tween.
        bool givenUp = false;
    };

    /// What lies beneath a veil while it fades.
    struct Beneath {
        QPointer<Clip> veil;
        /// Of all of the window, on its pixels, opaque.
        QImage raster;
        std::shared_ptr<Taking> taking;
        /// What lies beneath, as the lowest items that hold it all, in the order that they are painted: for
        /// this paint.
        std::vector<const QGraphicsItem*> lowest;
        /// What that looked like when the raster was made, and at the last paint.
        std::optional<std::size_t> look;
        std::optional<std::size_t> seen;
        /// In this paint, the raster is to be made, or is painted from. Where nothing beneath moves it is
        /// copied from the window as the veil is painted.
        bool toMake = false;
        bool copyAtVeil = false;
        bool shown = false;
        /// Something beneath moves, and is painted on its own over the raster.
        bool moves = false;
    };

    /// Where the raster would go, in device pixels at the larger end of the tween; nothing if it is turned,
    /// say, or far larger than the window.
    std::optional<Placement> placementOf(const Clip& clip, double peakScale) const;
    /// Whether a clip placed on the window's pixels by `toPixels` stands where its raster is copied pixel
    /// for pixel.
    static bool isAtRaster(const QTransform& toPixels, const Flat& flat);
    /// Takes the memory of a raster of that size. A large one is taken on another thread, as the memory for
    /// a raster as large as a popup costs a frame several milliseconds. True once all of it is taken.
    bool takeMemory(Flat& flat, QSize size);
    /// Takes the memory of the raster of what lies beneath a veil, on another thread; true once it is.
    bool takeBeneathMemory(QSize size);
    /// Finds what lies beneath the fading veil, if any, for this paint, and whether it is painted from its
    /// raster.
    void refreshBeneath();
    /// Whether the item lies beneath a veil and is painted from its raster in this paint, or beneath a shut
    /// curtain and is not painted at all.
    bool isDrawnBeneath(const QGraphicsItem& item) const;
    /// Whether the item lies beneath the veil of the last paint, as far as that tells; true without one.
    bool isBeneath(const QGraphicsItem& item) const;
    /// Whether the item is one of those, or lies within one.
    static bool isWithin(const QGraphicsItem& item, const std::vector<const QGraphicsItem*>& lowest);
    /// Finds what lies beneath the shut curtain, if any, for this paint.
    void refreshHidden();
    void make(Flat& flat, const Placement& placement);
    /// Makes the raster at that placement, as the parts look now, in bands until `spent` reaches `budgetNs`,
    /// the first however much of it is spent; true once it is made, or given up.
    bool makeBands(Flat& flat, const Placement& placement, std::size_t look, const QElapsedTimer& spent,
                   qint64 budgetNs);
    /// Draws the parts into the rows of the raster from `from` up to `to`, where it is placed already.
    void makeRows(Flat& flat, int from, int to);
    /// Draws the clip's parts on their own from the next paint.
    static void drop(Flat& flat);
    /// As `drop`, where the window shows what the parts would: nothing is painted again.
    static void handOver(Flat& flat);
    /// As `drop`, until the tween ends, and lets the raster go.
    void giveUp(Flat& flat);
    /// Lets the raster go, and the one being taken for it, on a thread aside where they are large.
    void letGo(QImage& raster, std::shared_ptr<Taking>& taking);

    Stage& m_stage;
    std::vector<Flat> m_flats;
    std::vector<QPointer<QGraphicsObject>> m_restingWidgets;
    const Clip* m_beingMade = nullptr;
    std::vector<QPointer<Clip>> m_veils;
    Beneath m_beneath;
    bool m_makingBeneath = false;
    /// Paints of the window so far.
    int m_paints = 0;
    QPointer<Clip> m_curtain;
    /// What lies beneath the shut curtain in this paint, as the lowest items that hold it all.
    std::vector<const QGraphicsItem*> m_hidden;
};

} // namespace brix
