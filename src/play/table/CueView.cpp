#include "play/table/CueView.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "play/table/PowerBar.h"
#include "stage/Stage.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

constexpr double cueLength = 410;
constexpr QRectF cueBox{-4, -14, cueLength + 12, 28};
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
    , m_shadow(m_shadowPivot.add<Picture>("cueShadow", cueBox, drawCueShadow))
    , m_stick(m_pivot.add<Picture>("cue", cueBox, DrawFunction()))
    , m_powerMeter(m_pivot.add<PowerBar>("powerMeter", QSizeF(140, 6)).at(100, -19))
    , m_longMeter(add<PowerBar>("pm2", QSizeF(324, 15)))
{
    m_shadow.setSubPixel();
    m_stick.setSubPixel();
}

void CueView::mirror(const Cue& cue)
{
    if (std::exchange(m_cueId, cue.definition().id) != cue.definition().id)
        showArt(*m_cueId);

    const auto lay = [&](Picture& picture, Vec2 pivot) {
        picture.setVisible(cue.cueVisible());
        picture.setX(cue.drawBack());
        picture.parentClip()->setPos(toPoint(pivot));
        picture.parentClip()->setRotation(cue.rotation() + 90);
    };
    lay(m_shadow, cue.shadowPosition());
    lay(m_stick, cue.position());

    if (cue.powerVisible())
        m_longMeter.setY(mapFromScene(stage().size().width() / 2, stage().size().height()).y() -
                         longMeterLift);
    for (PowerBar* meter : {&m_powerMeter, &m_longMeter}) {
        meter->setVisible(cue.powerVisible());
        meter->setFraction(cue.powerFraction());
    }
}

void CueView::showArt(int cueId)
{
    m_stick.setDrawing([cueId](QPainter& painter) {
        painter.scale(cueLength / cueArtLength, cueLength / cueArtLength);
        drawCue(painter, cueId);
    });
}

} // namespace brix
