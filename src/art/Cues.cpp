#include "art/Cues.h"

#include "art/Paint.h"
#include "art/PoolThread.h"
#include "art/cues/CueDesigns.h"

#include <QPainterPath>

#include <cmath>

namespace brix {
namespace {

/// A stretch of the cue, by its distances from the tip.
struct Section {
    double from;
    double to;

    double length() const { return to - from; }
    double middle() const { return (from + to) / 2; }
};

constexpr Section tip{0, 3.5};
constexpr Section ferrule{3.5, 13};
constexpr Section shaft{13, 178};
constexpr Section splices{92, 178};
constexpr Section joint{178, 188};
constexpr Section forearm{188, 306};
constexpr Section frontCollar{306, 313};
constexpr Section grip{313, 387};
constexpr Section backCollar{387, 394};
constexpr Section sleeve{394, 430};
constexpr Section cap{430, 436};
constexpr Section bumper{436, cueArtLength};

/// The tip's width as a share of the butt's.
constexpr double taper = 0.38;
/// The butt's width in a `CuePicture`.
constexpr double showWidth = 23;
/// Half the height of an inlay, in its own units.
constexpr double inlayRadius = 10;

/// Paints one design on a flat strip, section by section, to be cut to the cue's outline.
class CueStrip {
public:
    CueStrip(QPainter& painter, const CueDesign& design, double width)
        : m_painter(painter)
        , m_design(design)
        , m_width(width)
    {}

    void draw()
    {
        drawShaft();
        fill({forearm.from, sleeve.to}, rgb(m_design.ground));
        drawInlay(m_design.forearm, forearm);
        drawGrip();
        drawFigure(m_design.crest, sleeve.middle(), m_design.ink);
        for (const Section& collar : {joint, frontCollar, backCollar, cap})
            drawCollar(collar);
        fill(bumper, rgb(0x23252b));
        drawRoundness();
        if (m_design.finish == Finish::Grand)
            drawGlints();
    }

private:
    double radiusAt(double x) const { return m_width / 2 * std::lerp(taper, 1, x / cueArtLength); }
    QRectF area(Section section) const { return {section.from, -m_width, section.length(), 2 * m_width}; }
    void fill(Section section, const QBrush& brush) { m_painter.fillRect(area(section), brush); }

    void drawElements(QString elements, const QTransform& place, unsigned ink)
    {
        elements = "<g fill='INK'>" + elements + "</g>";
        elements.replace("INK", rgb(ink).name())
            .replace("ACCENT", rgb(m_design.accent).name())
            .replace("GROUND", rgb(m_design.ground).name());
        m_painter.save();
        m_painter.setTransform(place, true);
        drawSvg(m_painter, elements);
        m_painter.restore();
    }

    void drawFigure(const Inlay& figure, double x, unsigned ink)
    {
        const double scale = radiusAt(x) / inlayRadius;
        drawElements(figure.elements, {scale, 0, 0, scale, x, 0}, ink);
    }

    void drawInlay(const Inlay& inlay, Section section)
    {
        const double scale = radiusAt(section.middle()) / inlayRadius * 1.05;
        m_painter.save();
        m_painter.setClipRect(area(section));
        if (inlay.pitch > 0) {
            // A whole number of repeats, so that no figure is cut by a collar. Each is the one figure moved
            // along: a document of them all, read and kept for each section and width, would hold each
            // figure many times over.
            const double repeats = std::round(section.length() / (inlay.pitch * scale));
            const double stretch = section.length() / (repeats * inlay.pitch);
            const QTransform place(stretch, 0, 0, scale, section.from, 0);
            for (int repeat = 0; repeat < repeats; ++repeat)
                drawElements(inlay.elements,
                             QTransform::fromTranslate((repeat + 0.5) * inlay.pitch, 0) * place,
                             m_design.ink);
        } else {
            drawElements(inlay.elements, {section.length() / 100, 0, 0, scale, section.from, 0},
                         m_design.ink);
        }
        m_painter.restore();
    }

    void drawShaft()
    {
        const QColor wood = rgb(m_design.shaft);
        fill(tip, rgb(0x4a9be0));
        fill(ferrule, m_design.finish == Finish::Grand ? m_design.fittings.body : rgb(0xfaf7ee));
        fill(shaft, wood);
        for (double x = shaft.from; x < shaft.to; x += 19) {
            QPainterPath grain({x + 46, -radiusAt(x)});
            grain.quadTo({x - 36, std::sin(x) * 2}, {x + 46, radiusAt(x)});
            m_painter.strokePath(grain, QPen(faded(wood.darker(190), 0.22), 0.5));
        }
        if (m_design.finish == Finish::Fine)
            drawInlay({0, "<path fill='ACCENT' d='M25 0L100-8V8Z'/><path fill='GROUND' d='M42 0L100-6V6Z'/>"},
                      splices);
        if (m_design.finish == Finish::Grand) {
            drawInlay(inlay::spears, {shaft.from + 22, splices.from});
            drawInlay(inlay::points, splices);
        }
    }

    void drawGrip()
    {
        if (m_design.flag)
            return drawFlag(*m_design.flag);
        fill(grip, rgb(m_design.ground).darker(rgb(m_design.ground).lightness() > 200 ? 106 : 145));
        drawInlay(m_design.grip, grip);
    }

    void drawFlag(const CueFlag& flag)
    {
        static const QHash<QChar, QString> fills{
            {'g', "GROUND"}, {'i', "INK"}, {'a', "ACCENT"}, {'k', "#1a1a1d"}};
        const bool along = flag.stripes[0] == '=';
        const QString stripes = flag.stripes + 1;
        QString elements;
        for (int stripe = 0; stripe < stripes.size(); ++stripe) {
            const double share = stripe / static_cast<double>(stripes.size());
            elements += QString("<path fill='%1' d='M%2 %3H100V11H%2Z'/>")
                            .arg(fills[stripes[stripe]])
                            .arg(along ? 0 : 100 * share)
                            .arg(along ? 20 * share - 10 : -10);
        }
        drawInlay({0, (elements + flag.field).toUtf8().constData()}, grip);
        drawFigure(flag.charge, std::lerp(grip.from, grip.to, flag.chargeAt), flag.chargeColor);
    }

    void drawCollar(Section collar)
    {
        const Metal& metal = m_design.fittings;
        const double radius = radiusAt(collar.middle());
        const QGradientStops polish{{0, metal.body}, {0.3, metal.light}, {0.6, metal.body}, {1, metal.dark}};
        fill(collar, metal.dark.darker(170));
        fill({collar.from + 0.6, collar.to - 0.6}, verticalGradient(centredBox(1, 2 * radius), polish));
        if (m_design.finish == Finish::Plain)
            return;
        fill({collar.from + 2, collar.to - 2}, rgb(m_design.ground).darker(200));
        const QColor stones = m_design.finish == Finish::Grand ? rgb(m_design.accent) : metal.light;
        for (const double share : {-0.8, -0.42, 0.0, 0.42, 0.8})
            fillCircle(m_painter, {collar.middle(), share * radius}, radius * 0.14, stones);
    }

    /// The gloss and shade of a cone, slice by slice, since a gradient cannot taper.
    void drawRoundness()
    {
        const QGradientStops light{{0, rgb(0x000000, 0.25)},    {0.1, rgb(0xffffff, 0.08)},
                                   {0.22, rgb(0xffffff, 0.42)}, {0.36, rgb(0xffffff, 0.04)},
                                   {0.55, rgb(0x000000, 0)},    {0.86, rgb(0x000000, 0.4)},
                                   {1, rgb(0x000000, 0.5)}};
        constexpr double slice = 4;
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        for (double x = 0; x < cueArtLength; x += slice)
            fill({x, x + slice}, verticalGradient(centredBox(1, 2 * radiusAt(x)), light));
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    void drawGlints()
    {
        for (const Section& collar : {joint, frontCollar, backCollar}) {
            const double radius = radiusAt(collar.middle());
            drawGlint(m_painter, {collar.middle(), -0.42 * radius}, 0.8 * radius);
        }
    }

    QPainter& m_painter;
    const CueDesign& m_design;
    double m_width;
};

QPainterPath outline(double width)
{
    const double front = width / 2 * taper;
    const double back = width / 2;
    QPainterPath path({1.5, -front});
    path.lineTo(bumper.from, -back);
    path.cubicTo({bumper.to + 1.3, -back * 0.9}, {bumper.to + 1.3, back * 0.9}, {bumper.from, back});
    path.lineTo(1.5, front);
    path.quadTo({-1.5, 0}, {1.5, -front});
    return path;
}

void drawCueOfWidth(QPainter& painter, int cueId, double width)
{
    // The strip is a texture at twice the device's resolution, which keeps fine inlays smooth, but for a
    // large cue no longer than this, nor coarser than the device: the inlays are plain to see at that size.
    constexpr double longestStrip = 2048;
    const QSizeF size(cueArtLength + 2, width + 2);
    const double devicePixelsPerUnit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const double pixelsPerUnit = std::clamp(
        2 * devicePixelsPerUnit, 1.0, std::max({1.0, devicePixelsPerUnit, longestStrip / size.width()}));
    const QTransform toStrip =
        QTransform::fromScale(pixelsPerUnit, pixelsPerUnit).translate(1, size.height() / 2);
    QImage strip((size * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter stripPainter(&strip);
    stripPainter.setRenderHint(QPainter::Antialiasing);
    stripPainter.setTransform(toStrip);
    const CueDesign design = cueDesign(cueId);
    CueStrip(stripPainter, design, width).draw();
    stripPainter.end();

    QBrush texture(strip);
    texture.setTransform(toStrip.inverted());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(outline(width), texture);
    // A faint rim, without which a black cue would vanish on a dark panel.
    painter.strokePath(outline(width), QPen(rgb(0xffffff, 0.14), 0.5));
    painter.restore();
}

} // namespace

void drawCue(QPainter& painter, int cueId)
{
    drawCueOfWidth(painter, cueId, cueArtWidth);
}

CuePicture::CuePicture(Clip& parent, int cueId, double length)
    : Picture(parent, centredBox(length, length * showWidth / cueArtLength))
{
    setOverhang(1);
    setCue(cueId);
}

void CuePicture::setCue(int cueId)
{
    m_cueId = cueId;
    const double scale = box().width() / cueArtLength;
    setDrawingAside(
        [cueId, scale](QPainter& painter) {
            painter.scale(scale, scale);
            painter.translate(-cueArtLength / 2, 0);
            drawOnPoolThread([&] { drawCueOfWidth(painter, cueId, showWidth); });
        },
        QString("cue %1 %2").arg(cueId).arg(scale));
}

} // namespace brix
