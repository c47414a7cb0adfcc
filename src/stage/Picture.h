#pragma once

#include "stage/Clip.h"

#include <QImage>
#include <QPainter>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QElapsedTimer;

namespace brix {

using DrawFunction = std::function<void(QPainter&)>;

/// Draws `raster` with its top left at `origin` in device pixels and each pixel `scale` device pixels
/// large, taking for each device pixel the raster's nearest. Qt's own scaled drawing blends pixel by pixel,
/// and costs several times as much once an opacity is set; a copy scaled first is drawn at the fast rate.
void drawNearest(QPainter& painter, const QImage& raster, QPointF origin, QSizeF scale, double pixelRatio);
/// A raster this large, smoothed as it grows, shrinks or folds, costs a popup's opening a millisecond or more
/// a frame: such a one may be drawn to its nearest pixels instead.
inline constexpr qint64 largePixels = 100'000;

/// A clip that draws. It is rasterised once at the display's resolution and from then on only copied,
/// also while it or a parent is tweened to another scale.
class Picture : public Clip {
public:
    /// Pictures with the same `key` must look alike, and share one raster. Without a key it has its own.
    Picture(Clip& parent, const QRectF& box, DrawFunction draw, QString key = {});
    ~Picture() override;

    void setDrawing(DrawFunction draw, QString key = {});
    /// As `setDrawing`, for a costly drawing that reads nothing but what it holds, such as copies of what it
    /// was made from, and so may run on another thread: its raster is made there, while the frames go on
    /// and the picture waits hidden as it would for its bands. Drawn anew once shown, it shows what it did
    /// until its new raster is made.
    void setDrawingAside(DrawFunction draw, QString key = {});
    /// Lets a shadow or a glow reach this far beyond the box without being part of what is hit.
    void setOverhang(double overhang);
    /// A picture snaps to whole pixels, which keeps it crisp. One that glides slowly should not.
    void setSubPixel(bool subPixel = true) { m_subPixel = subPixel; }
    /// Promises that every pixel of the box is painted, which makes copying it cheaper.
    void setOpaque() { m_opaque = true; }
    /// Promises that every pixel of `opaque`, in the picture's own units, is painted wholly: there the raster
    /// is copied rather than blended, and it hides what lies beneath it while it is shown whole and upright
    /// (`Stage::addCover`).
    void setOpaqueWithin(const QRectF& opaque);
    /// Hides the picture for good, as only a raster that another clip paints it from with `paintOn`, such as
    /// a band that turns it. Its raster is still made ahead, at the picture's own scale, whenever what holds
    /// it is, as when a screen opens; drawn anew later while what holds it is shown, between frames, as
    /// pictures that wait for a raster are.
    void setPaintedElsewhere();
    bool isPaintedElsewhere() const { return m_paintedElsewhere; }
    /// Lets a large picture be drawn unsmoothed while it grows or shrinks, and for as long as it is folded or
    /// turned, which costs the frame a fraction: one of flat colour or soft light, such as a panel or a
    /// shine, which does not show it, or one that moves too fast to be looked at closely, such as a banner
    /// that drops in.
    void setCoarseWhileScaling() { m_coarseWhileScaling = true; }
    /// Lets a soft picture, such as a shadow, of any size be drawn unsmoothed whenever it is turned: it has
    /// no edge for that to show on, and a turned drawing costs less so.
    void setCoarseWhenTurned() { m_coarseWhenTurned = true; }
    /// Rasterises the picture at `share` of the window's resolution, and draws it scaled up: for a large soft
    /// picture that is drawn turned in every frame, such as a shine, which Qt turns faster from fewer pixels
    /// and which does not show them.
    void setResolution(double share) { m_resolution = share; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    /// Paints the picture where the painter stands, as `paint` does: for a clip that shows it elsewhere.
    void paintOn(QPainter& painter);
    /// Rasterises now what the first paint in the stage's window would. False if nothing was to be done.
    bool prepareRaster();
    enum class Progress {
        Made,
        /// Rows are left for a later call.
        Partly,
        /// It is being made on another thread, and is not done yet.
        Aside,
    };
    /// As `prepareRaster`, but a large picture a band of rows at a time, until `spent` passes `budgetNs`,
    /// and one drawn aside on another thread.
    Progress prepareRasterSome(const QElapsedTimer& spent, qint64 budgetNs);
    /// Whether a raster is made, if perhaps for another scale than the picture has now, or of the drawing
    /// before.
    bool hasRaster() const { return !m_raster.isNull(); }
    /// Whether the raster is the one that the picture would be painted from as it stands now.
    bool hasCurrentRaster() const;
    /// Whether the picture has been painted at least once.
    bool wasPainted() const { return m_painted; }
    /// Changes whenever the raster does.
    qint64 rasterKey() const { return m_standIn ? 0 : m_raster.cacheKey(); }

protected:
    /// For a subclass that overrides `draw`.
    Picture(Clip& parent, const QRectF& box);

    /// Paints in the clip's own units, antialiased, with no pen and no brush to begin with.
    virtual void draw(QPainter& painter);
    /// Drops the raster, after a change to what `draw` paints; one drawn aside keeps it shown until the new
    /// one is made.
    void redraw();
    /// Told once a raster is made, whole or at its last band: what served only `draw` may go.
    virtual void rasterMade() {}
    /// False while `draw` would wait on work elsewhere, such as a picture being decoded: nothing is
    /// rasterised ahead until it can go on at once.
    virtual bool canDrawNow() const { return true; }

private:
    struct Wanted {
        double scale;
        QRect pixels;
    };

    void replaceDrawing(DrawFunction draw, QString key, bool aside);
    double restingZoom() const;
    /// Whether the raster may be drawn coarsely, is large and is in a scale tween or folded.
    bool isLargeAndScaling(const QTransform& toPixels) const;
    /// The scale and the pixels of the raster that a paint in the stage's window would make now, if any.
    std::optional<Wanted> wantedRaster() const;
    /// Makes the raster for a picture shown through `toPixels`; false if it is too small to show. In the
    /// window, a shown picture keeps a raster made for another scale, stretched, while the stage makes the
    /// new one. One that another clip paints, hidden itself, is made anew at once.
    bool makeRaster(const QTransform& toPixels, bool inWindow = false);
    /// In the window's own paint, copies what is repainted of the raster's opaque part and blends the rest,
    /// the raster standing at `at` in pixels of the window. False, having painted nothing, where that does
    /// not pay or cannot be done.
    bool copyOpaquePart(QPainter& painter, QPoint at) const;
    QImage rasterise(double pixelsPerUnit, const QRect& pixels);
    /// Lets the raster being made in bands go, if one is.
    void letBandsGo();
    /// Has the wanted raster made on another thread; true once it is.
    bool prepareAside(const Wanted& wanted);
    QString sizedKey(double pixelsPerUnit, const QRect& pixels) const;
    /// Draws the rows `rows` of `raster`, which holds `pixels` at that scale.
    void drawRows(QImage& raster, double pixelsPerUnit, const QRect& pixels, const QRect& rows);

    /// A raster that is being made on another thread, which sets `done` once `raster` is filled in.
    struct Aside {
        double scale = 0;
        QRect pixels;
        QRectF bounds;
        QImage raster;
        std::atomic<bool> done = false;
    };

    /// A raster that is being made in bands.
    struct Banding {
        QImage raster;
        double scale = 0;
        QRect pixels;
        QRectF bounds;
        int rowsDone = 0;
        qint64 nsPerRow = 0;
        int lastRows = 0;
    };

    DrawFunction m_draw;
    QString m_key;
    double m_overhang = 0;
    bool m_subPixel = false;
    bool m_coarseWhileScaling = false;
    bool m_coarseWhenTurned = false;
    double m_resolution = 1;
    bool m_opaque = false;
    std::optional<QRectF> m_opaqueWithin;
    bool m_drawnAside = false;
    bool m_paintedElsewhere = false;
    QImage m_raster;
    /// The raster is what the picture showed before its drawing aside was replaced, shown until the new one
    /// is made.
    bool m_standIn = false;
    QRect m_rasterPixels;
    double m_rasterScale = 0;
    /// The bounding rectangle that the raster was made for.
    QRectF m_rasterBounds;
    bool m_painted = false;
    std::optional<Banding> m_banding;
    std::shared_ptr<Aside> m_aside;
};

/// Draws nothing, over all of `box` in what holds it: it only has a part of that painted again. An item
/// unites all that it asks to have painted in a frame into one rectangle, so what is repainted in many places
/// asks through as many of these. The scene's own repaint of a rectangle would not wait for the items that
/// moved in the frame: the window would be painted first, and what it showed of them where they were would
/// stay.
class RepaintPatch final : public QGraphicsItem {
public:
    RepaintPatch(QGraphicsItem& holder, const QRectF& box);

    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    /// Has `rect` painted again, with the rest of what changes in the frame, over `box` now.
    void repaint(const QRectF& box, const QRectF& rect);

private:
    QRectF m_box;
};

/// A clip that is painted afresh whenever it is shown: for a few strokes that change on every frame.
class Canvas : public Clip {
public:
    Canvas(Clip& parent, const QRectF& box, DrawFunction draw);

    /// Paints it again, after a change to what the drawing paints.
    void redraw();
    /// Paints it again only within `changed`, in its own units: where a change to the drawing shows.
    void redraw(const std::vector<QRectF>& changed);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    DrawFunction m_draw;
    /// One for each rectangle of a partial repaint, so that each is asked for on its own.
    std::vector<RepaintPatch*> m_patches;
};

} // namespace brix
