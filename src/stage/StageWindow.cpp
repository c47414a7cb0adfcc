/*
 * Fits a stage into a widget window, centred between bars, and passes mouse, wheel and key events
 * on to it. The nested view shows the stage's scene, turns event positions into stage units and
 * hands them to the stage, bringing in Qt's own item delivery only for a press that began on a
 * text input. Painting runs through the stage, which decides when the view's normal paint takes
 * place. Each resize or show refits the view and tells the stage its current pixel scale, on which
 * the pointer mapping rests too.
 */
#include "stage/StageWindow.h"

#include "platform/Lifecycle.h"
#include "stage/Stage.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QMouseEvent>

#include <cmath>

namespace brix {

/// Routes the pointer through the stage. Qt's own delivery to items serves only the text inputs.
class StageWindow::View final : public QGraphicsView {
public:
    View(QWidget& window, Stage& stage, Lifecycle& lifecycle)
        : QGraphicsView(&stage.scene(), &window)
        , m_stage(stage)
        , m_lifecycle(lifecycle)
    {
        setFrameShape(NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Only what changed, in a few rectangles. A long thing that turns is a `Band`, as a turned item is
        // repainted by the upright box around it.
        setViewportUpdateMode(MinimalViewportUpdate);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Qt then doesn't clear the viewport before a paint, so the background or a cover has to
        // fill what is repainted.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        // Without tracking, moves would arrive only while a button is held, and the cursor could
        // not follow what lies beneath it.
        viewport()->setMouseTracking(true);
    }

private:
    QPointF toStage(const QSinglePointEvent& event) const
    {
        return viewportTransform().inverted().map(event.position());
    }

    bool isTextInputAt(QPointF point) const { return m_stage.clipAt(point).focusProxy() != nullptr; }

    void showCursorFor(QPointF point)
    {
        const Qt::CursorShape shape = isTextInputAt(point)       ? Qt::IBeamCursor
                                      : m_stage.controlAt(point) ? Qt::PointingHandCursor
                                                                 : Qt::ArrowCursor;
        if (viewport()->cursor().shape() != shape)
            viewport()->setCursor(shape);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Remembered until the release, so that a drag begun in a text input keeps reaching Qt
        // even when the pointer leaves the input.
        m_editing = isTextInputAt(toStage(*event));
        if (m_editing) {
            m_stage.clipAt(toStage(*event)).focusProxy()->setFocus(Qt::MouseFocusReason);
            if (event->type() == QEvent::MouseButtonDblClick)
                QGraphicsView::mouseDoubleClickEvent(event);
            else
                QGraphicsView::mousePressEvent(event);
        }
        // The stage hears of the press in either case, after the input has taken the focus.
        m_stage.press(toStage(*event));
    }

    // Qt sends the second press of a double click as this event instead of a press, so it is
    // passed on for the stage to get both.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_editing)
            QGraphicsView::mouseMoveEvent(event);
        // The stage moves first, as the cursor is chosen from its pointer. While the pointer is
        // down the cursor keeps its shape.
        m_stage.movePointer(toStage(*event));
        if (!m_stage.isPointerDown())
            showCursorFor(m_stage.pointer());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (std::exchange(m_editing, false))
            QGraphicsView::mouseReleaseEvent(event);
        m_stage.release(toStage(*event));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // Both axes add up, so a sideways wheel counts too. With 120 to a step, a turn of 240
        // makes 2 notches.
        const QPoint turn = event->angleDelta();
        m_stage.movePointer(toStage(*event));
        emit m_stage.wheeled(static_cast<double>(turn.x() + turn.y()) /
                             int{QWheelEvent::DefaultDeltasPerStep});
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Back)
            emit m_lifecycle.backPressed();
        else if (event->key() != Qt::Key_Escape)
            QCoreApplication::sendEvent(scene(), event); // Not the base class, whose arrow keys scroll.
    }

    void contextMenuEvent(QContextMenuEvent*) override {}

    void drawBackground(QPainter* painter, const QRectF& rect) override
    {
        // Beneath a popup's dimmer that fades, each frame repaints the window whole.
        const QRegion* repainted = m_stage.repainted();
        // The difference is empty only if the paint repaints the whole viewport. When the flats
        // report that they painted, the ordinary background is skipped.
        if (repainted &&
            m_stage.flats().paintBeneathVeil(*painter, (QRegion(viewport()->rect()) - *repainted).isEmpty()))
            return;
        // A cover over all of the stage would hide the background, so filling it would be wasted.
        if (!m_stage.isCovered())
            QGraphicsView::drawBackground(painter, rect);
    }

    void paintEvent(QPaintEvent* event) override
    {
        m_stage.paintWindow([&] { QGraphicsView::paintEvent(event); }, event->region());
    }

    Stage& m_stage;
    Lifecycle& m_lifecycle;
    bool m_editing = false;
};

StageWindow::StageWindow(Stage& stage, Lifecycle& lifecycle)
    : m_stage(stage)
    , m_view(new View(*this, stage, lifecycle))
{
    setPalette(QPalette(Stage::bareColor));
    setFocusProxy(m_view);
    setMinimumSize((Stage::designSize / 2).toSize());
    resize(stage.size().toSize());
    fitStage();
}

QWidget& StageWindow::surface() const
{
    return *m_view->viewport();
}

QWidget& StageWindow::keyboardTarget() const
{
    return *m_view;
}

QPointF StageWindow::toSurface(QPointF stagePoint) const
{
    return m_view->viewportTransform().map(stagePoint);
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    fitStage();
}

void StageWindow::fitStage()
{
    // The smaller ratio keeps the whole stage visible. A stage of 1136 by 640 in a window of 2272
    // by 1400 gets min(2, 2.1875) = 2, so it shows at 2272 by 1280 with a bar of 60 above and
    // below.
    const QSizeF stageSize = m_stage.size();
    const double scale = std::min(width() / stageSize.width(), height() / stageSize.height());
    const QSize shown = (stageSize * scale).toSize();
    m_view->setGeometry(QRect(QPoint(width() - shown.width(), height() - shown.height()) / 2, shown));
    m_view->setTransform(QTransform::fromScale(scale, scale));
    m_view->setSceneRect(QRectF({}, QSizeF(shown) / scale)); // Leaves not a pixel to scroll.
    // At scale 2 on a display with a pixel ratio of 1.5, a unit spans 3 device pixels. A window
    // not yet visible reports 0, as in the constructor.
    m_stage.setPixelsPerUnit(isVisible() ? scale * devicePixelRatioF() : 0);
}

void StageWindow::showEvent(QShowEvent*)
{
    // Needed even if the size is unchanged, since only now does `isVisible` let the real scale
    // through.
    fitStage();
}

void StageWindow::hideEvent(QHideEvent*)
{
    m_stage.setPixelsPerUnit(0);
}

} // namespace brix
