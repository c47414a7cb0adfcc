#include "play/table/AdjustButtons.h"

#include "art/Button.h"
#include "art/Paint.h"
#include "stage/Stage.h"

#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace brix {
namespace {

constexpr double buttonRadius = 30;
constexpr double buttonOffset = 120;
constexpr double panelOpacity = 0.4;
constexpr double fillAlpha = 0.7;
/// Where the disc that holds the arrow gives way to the rest of the round, over this much either way: two
/// smoothed edges that met would leave a seam.
constexpr double discRadius = 21;
constexpr double discFade = 1.5;

/// Across the fade, from its inner edge out, the share of the fill that the round or the disc shows there.
/// The two are drawn apart, each faded by the panel, so where both show the disc's share makes up for what
/// the round's lets through.
std::vector<std::pair<double, double>> fadeShares(bool disc)
{
    constexpr int steps = 8;
    constexpr double shown = panelOpacity * fillAlpha;
    std::vector<std::pair<double, double>> fade;
    for (int step = 0; step <= steps; ++step) {
        const double round = static_cast<double>(step) / steps;
        const double rest = (1 - (1 - shown) / (1 - shown * round)) / shown;
        fade.emplace_back(discRadius - discFade + 2 * discFade * round, disc ? rest : round);
    }
    return fade;
}

} // namespace

AdjustButtons::AdjustButtons(Clip& parent, AjustPanel& panel)
    : Clip(parent)
    , m_panel(panel)
{
    setOpacity(panelOpacity);
    addButton("ladjust", AdjustType::Left);
    addButton("radjust", AdjustType::Right);
}

void AdjustButtons::addButton(const QString& name, AdjustType type)
{
    const double side = type == AdjustType::Left ? -1 : 1;
    const QRectF area = centredBox(2 * buttonRadius, 2 * buttonRadius);
    Control& button = add<Control>(name, area).at(side * buttonOffset, 0);
    // The panel turns with the cue in every frame of the aim. A button's round looks the same at any turn,
    // so only the disc within it that holds the arrow is turned: a turned picture costs several times the
    // pixels of an upright one.
    const QColor fill = faded(palette::well, fillAlpha);
    button.face().add<Picture>({}, area, [fill](QPainter& painter) {
        const double radius = buttonRadius - 1;
        QRadialGradient round({}, radius);
        for (const auto& [at, alpha] : fadeShares(false))
            round.setColorAt(at / radius, faded(palette::well, fillAlpha * alpha));
        round.setColorAt(1, fill);
        fillCircle(painter, {}, radius, round);
        strokeCircle(painter, {}, buttonRadius - 2, Qt::white, 2);
    });
    constexpr double reach = discRadius + discFade;
    Picture& arrow =
        button.face().add<Picture>({}, centredBox(2 * reach, 2 * reach), [fill, side](QPainter& painter) {
            QRadialGradient disc({}, reach);
            disc.setColorAt(0, fill);
            for (const auto& [at, alpha] : fadeShares(true))
                disc.setColorAt(at / reach, faded(palette::well, fillAlpha * alpha));
            fillCircle(painter, {}, reach, disc);
            painter.scale(side, 1);
            drawSvg(painter, "<path fill='#fff' d='M-17 8Q-9-7 6-7V-14L19-2 6 10V3Q-7 1-17 8Z'/>");
        });
    m_buttons.push_back({.button = &button, .arrow = &arrow, .side = side});
    connect(&button, &Clip::pressed, this, [this, type](PointerEvent& event) {
        m_panel.press(type);
        event.stopped = true;
    });
}

void AdjustButtons::mirror()
{
    setVisible(m_panel.visible());
    const QTransform turn = QTransform().rotate(m_panel.rotation());
    const double pixelsPerUnit = stage().pixelsPerUnit();
    for (const Shown& shown : m_buttons) {
        // On a whole pixel, where the round is copied and the disc turns about, so that the two meet.
        QPointF centre = mapToScene(turn.map(QPointF(shown.side * buttonOffset, 0)));
        if (pixelsPerUnit > 0)
            centre = QPointF(std::round(centre.x() * pixelsPerUnit), std::round(centre.y() * pixelsPerUnit)) /
                     pixelsPerUnit;
        shown.button->setPos(mapFromScene(centre));
        shown.arrow->setRotation(m_panel.rotation());
    }
}

} // namespace brix
