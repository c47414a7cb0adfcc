#include "play/table/CueView.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "play/table/PowerBar.h"
#include "stage/Stage.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

constexpr double cueLength = 410;
/// Room for the butt, the widest part of the cue, and no more: the box is repainted and its pixels drawn
/// turned as it turns.
constexpr QRectF cueBox{-4, -8, cueLength + 12, 16};
/// The shadow's butt is wider.
constexpr QRectF shadowBox{-4, -9, cueLength + 12, 18};
/// The long meter's middle lies this far above the foot of the screen.
constexpr double longMeterLift = 21;

/// The butt is raised, so its shadow is wider and fainter than the tip's.
void drawCueShadow(QPainter& painter)
{
    QLinearGradient shade(0, 0, cueLength, 0);
    shade.setStops({{0, rgb(0x000000, 0.11)}, {1, rgb(0x000000, 0.05)}});
    painter.setBrush(shade);
    for (const double blur : {0.0, 0.7, 1.4, 2.1}) {
        const double tip = 0.8 + blur;
        const double butt = 3 + 2.4 * blur;
        painter.drawConvexPolygon(
            QPolygonF{{-blur, -tip}, {cueLength + blur, -butt}, {cueLength + blur, butt}, {-blur, tip}});
    }
}

} // namespace

CueView::CueView(Clip& parent)
    : Clip(parent)
    , m_shadow(lay("cueShadow", add<Picture>({}, shadowBox, drawCueShadow), &CueView::m_shadow, true))
    , m_stick(lay("cue", add<Picture>({}, cueBox, DrawFunction()), &CueView::m_stick, true))
    , m_powerMeter(lay("powerMeter", add<PowerBar>({}, QSizeF(140, 6)), &CueView::m_powerMeter, false))
    , m_longMeter(add<PowerBar>("pm2", QSizeF(324, 15)))
{
    m_shadow.picture.setSubPixel();
    m_shadow.picture.setCoarseWhenTurned();
    m_stick.picture.setSubPixel();
}

CueView::Laid CueView::lay(const QString& name, Picture& picture, Laid CueView::*self, bool clearEdges)
{
    // The picture is only a raster to copy from: the band shows it.
    picture.setPaintedElsewhere();
    Band& band =
        add<Band>(name, [this, self](QPainter& painter, const QLineF&) { paintLaid(painter, this->*self); });
    return {.picture = picture, .band = band, .clearEdges = clearEdges};
}

void CueView::place(Laid& laid, bool visible, Vec2 pivot, double degrees, QPointF offset)
{
    laid.band.setVisible(visible);
    if (!visible)
        return;
    laid.pivot = toPoint(pivot);
    laid.degrees = degrees;
    laid.offset = offset;
    QTransform toPicture;
    toPicture.translate(laid.pivot.x(), laid.pivot.y());
    toPicture.rotate(degrees);
    toPicture.translate(offset.x(), offset.y());
    const QRectF box = laid.picture.boundingRect();
    const double middle = box.center().y();
    laid.band.lay(toPicture.map(QLineF(box.left(), middle, box.right(), middle)), box.height() / 2);
}

void CueView::paintLaid(QPainter& painter, const Laid& laid)
{
    painter.translate(laid.pivot);
    painter.rotate(laid.degrees);
    painter.translate(laid.offset);
    // Qt's smoothing of a turned rectangle's edges costs as much again as the turned drawing itself.
    painter.setRenderHint(QPainter::Antialiasing, !laid.clearEdges);
    laid.picture.paintOn(painter);
}

void CueView::mirror(const Cue& cue)
{
    if (std::exchange(m_cueId, cue.definition().id) != cue.definition().id)
        showArt(*m_cueId);

    const double degrees = cue.rotation() + 90;
    place(m_shadow, cue.cueVisible(), cue.shadowPosition(), degrees, {cue.drawBack(), 0});
    place(m_stick, cue.cueVisible(), cue.position(), degrees, {cue.drawBack(), 0});
    place(m_powerMeter, cue.powerVisible(), cue.position(), degrees, {100, -19});

    if (cue.powerVisible())
        m_longMeter.setY(mapFromScene(stage().size().width() / 2, stage().size().height()).y() -
                         longMeterLift);
    m_longMeter.setVisible(cue.powerVisible());
    m_longMeter.setFraction(cue.powerFraction());
    auto& meter = static_cast<PowerBar&>(m_powerMeter.picture);
    if (meter.fraction() != cue.powerFraction()) {
        meter.setFraction(cue.powerFraction());
        m_powerMeter.band.redraw();
    }
}

void CueView::showArt(int cueId)
{
    m_stick.band.redraw();
    // Kept by id, so that the cues of two players who take turns are each drawn once.
    m_stick.picture.setDrawing(
        [cueId](QPainter& painter) {
            painter.scale(cueLength / cueArtLength, cueLength / cueArtLength);
            drawCue(painter, cueId);
        },
        QString("stick %1").arg(cueId));
}

} // namespace brix
