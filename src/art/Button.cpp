/*
 * Draws the game's buttons, tabs and switches from two shared shapes, a raised pill and a sunken
 * well. Control supplies the behaviour they have in common on its face, and the other classes put
 * their pictures and captions on that face. A change of tone, text or icon redraws the shape or
 * lays the parts out again, so the setters can be called in any order.
 */
#include "art/Button.h"

#include "art/Paint.h"
#include "art/Panel.h"

namespace brix {
namespace {

/// How far a button's dark underside shows below its face.
constexpr double lip = 3;

// The gradient of a pill's face, and the colour of the caption or glyph on it.
struct Finish {
    QColor top;
    QColor bottom;
    QColor ink;
};

Finish finishOf(Tone tone)
{
    switch (tone) {
    case Tone::Go: return {rgb(0x5fd496), rgb(0x249e5b), Qt::white};
    case Tone::Brass: return {rgb(0xf3c96a), rgb(0xc48d22), palette::onBrass};
    case Tone::Neutral: return {rgb(0x65a0e2), rgb(0x2c69b2), Qt::white};
    case Tone::Warning: return {rgb(0xf4767a), rgb(0xc72f37), Qt::white};
    case Tone::Dark: return {rgb(0x355171), rgb(0x18263a), palette::text};
    case Tone::Outline: break;
    }
    // An outlined button has no face of its own, so its ink is the brass of its border.
    return {Qt::transparent, Qt::transparent, palette::brass};
}

void drawPill(QPainter& painter, const QRectF& area, Tone tone)
{
    const double radius = area.height() / 2;
    const Finish finish = finishOf(tone);
    if (tone == Tone::Outline)
        return strokeRounded(painter, area, radius, palette::brass, 1.6);

    // The underside is the same pill moved down by `lip` and painted first; the face then covers
    // all but its lowest 3 units.
    fillRounded(painter, area.translated(0, lip), radius,
                tone == Tone::Dark ? rgb(0x000000, 0.3) : finish.bottom.darker(190));
    fillRounded(painter, area, radius, verticalGradient(area, finish.top, finish.bottom));
    if (tone == Tone::Dark)
        return strokeRounded(painter, area, radius, rgb(0xffffff, 0.2), 1.2);
    // A sheen on the upper half. On a pill of 180 by 52 it is inset by 10.4 at each side and is 24
    // high.
    const QRectF gloss = area.adjusted(radius * 0.4, 2, -radius * 0.4, -area.height() * 0.5);
    fillRounded(painter, gloss, gloss.height() / 2,
                verticalGradient(gloss, rgb(0xffffff, 0.3), rgb(0xffffff, 0)));
}

void showPill(Picture& picture, Tone tone)
{
    // The underside lies outside the box by `lip`; the extra 1 leaves room for its soft edge.
    picture.setOverhang(lip + 1);
    // The area is copied into the drawing, so a pill whose box changes has to be shown again.
    picture.setDrawing([area = picture.box(), tone](QPainter& painter) { drawPill(painter, area, tone); },
                       "pill " + QString::number(static_cast<int>(tone)));
}

void showWell(Picture& picture)
{
    picture.setDrawing(
        [area = picture.box()](QPainter& painter) {
            drawPanel(painter, area, PanelLook::Well, area.height() / 2);
        },
        "pill well");
}

void drawKnob(QPainter& painter)
{
    fillCircle(painter, {0, 1.5}, 14.5, rgb(0x000000, 0.3));
    fillCircle(painter, {}, 14, verticalGradient(centredBox(28, 28), Qt::white, rgb(0xc9d1dc)));
}

} // namespace

Control::Control(Clip& parent, const QRectF& box)
    : Clip(parent)
{
    setBox(box);
    setControl();
    const auto dim = [this] { m_face.setOpacity(isEnabled() ? 1 : 0.4); };
    connect(this, &QGraphicsObject::enabledChanged, this, dim);
    // The signal comes on a change, so the state at the start has to be applied by hand.
    dim();
}

void Control::setHeld(bool held)
{
    // Moves the face and not the control, so the area that takes the tap stays still under the
    // finger.
    m_face.setY(held ? 2 : 0);
}

Button::Button(Clip& parent, const Text& caption, const ButtonStyle& style)
    : Control(parent, centredBox(style.width, style.height))
    , m_tone(style.tone)
{
    // Hidden before setTone, because that lays the button out and would otherwise keep room for an
    // icon.
    m_icon.setVisible(false);
    m_caption.setText(caption);
    setTone(m_tone);
}

void Button::setText(const Text& caption)
{
    m_caption.setText(caption);
    layOut();
}

void Button::setTone(Tone tone)
{
    m_tone = tone;
    showPill(m_pill, tone);
    layOut();
}

void Button::setToken(std::optional<Token> token)
{
    // Forgotten first, or layOut would draw the old glyph over the token.
    m_glyph.reset();
    m_icon.setVisible(token.has_value());
    if (token)
        m_icon.set(*token);
    layOut();
}

void Button::setGlyph(Glyph glyph)
{
    // Drawn by layOut rather than here, since its colour depends on the tone and must follow a
    // later setTone.
    m_glyph = glyph;
    m_icon.setVisible(true);
    layOut();
}

void Button::layOut()
{
    const QColor ink = finishOf(m_tone).ink;
    const double iconWidth = m_icon.box().width();
    // Asks for visibility relative to the button, so the layout also comes out right while the
    // button or its screen is hidden.
    const double iconRoom = m_icon.isVisibleTo(this) ? iconWidth + 7 : 0;
    // A height of 52 gives a size of about 21; below a height of about 37 the minimum of 15 takes
    // over. The width leaves half a height free for the round ends.
    m_caption.setStyle({.size = std::max(15.0, box().height() * 0.41),
                        .bold = true,
                        .color = ink,
                        .width = box().width() - box().height() * 0.5 - iconRoom});
    m_caption.setX(iconRoom / 2);
    // Centres icon and caption as one group. With an icon 30 wide and a text of 80, iconRoom is
    // 37: the caption sits at 18.5 and covers -21.5 to 58.5, the icon sits at -43.5 and covers
    // -58.5 to -28.5, with the gap of 7 between them.
    m_icon.setX((iconWidth - iconRoom - m_caption.textWidth()) / 2);
    if (m_glyph)
        m_icon.set(*m_glyph, ink);
}

RoundButton::RoundButton(Clip& parent, Glyph glyph, double diameter, Tone tone)
    : Control(parent, centredBox(diameter, diameter))
    , m_tone(tone)
{
    showPill(m_disc, tone);
    setGlyph(glyph);
}

void RoundButton::setGlyph(Glyph glyph)
{
    m_icon.set(glyph, finishOf(m_tone).ink);
}

Tab::Tab(Clip& parent, const Text& caption, double width, double height)
    : Control(parent, centredBox(width, height))
    , m_caption(
          face().add<Label>("caption", caption, TextStyle{.size = 17, .bold = true, .width = width - 20}))
{
    // The pill is created without a drawing, and this gives it its first one.
    setSelected(false);
}

void Tab::setSelected(bool selected)
{
    m_selected = selected;
    m_caption.setColor(selected ? palette::onBrass : palette::quiet);
    if (selected)
        showPill(m_pill, Tone::Brass);
    else
        showWell(m_pill);
}

Toggle::Toggle(Clip& parent, bool on)
    : Control(parent, centredBox(72, 36))
    , m_on(on)
    , m_knob(face().add<Picture>({}, centredBox(34, 34), drawKnob, "knob").at(knobX(), 0))
{
    // m_on already has this value, so the knob stays where it was made and just the track is
    // drawn.
    setOn(on);
}

double Toggle::knobX() const
{
    // The centre of the track's round end: half the width of 72 less half the height of 36.
    return m_on ? 18 : -18;
}

void Toggle::setOn(bool on)
{
    // The exchange stores the new state before knobX reads it, and the knob slides on a real
    // change alone.
    if (std::exchange(m_on, on) != on)
        m_knob.tween(0.12).x(knobX());
    if (on)
        showPill(m_track, Tone::Go);
    else
        showWell(m_track);
}

} // namespace brix
