#pragma once

#include "art/Icon.h"
#include "art/Label.h"

#include <optional>

namespace brix {

/// Anything that can be tapped: it shows the hand cursor, gives way while it is held and is dimmed
/// while it is disabled. Its parts go on `face()`. Its owner decides what a tap does.
class Control : public Clip {
public:
    Control(Clip& parent, const QRectF& box);

    Clip& face() const { return m_face; }
    void setHeld(bool held) override;

private:
    Clip& m_face = add<Clip>({});
};

enum class Tone { Go, Brass, Neutral, Warning, Dark, Outline };

struct ButtonStyle {
    Tone tone = Tone::Go;
    double width = 180;
    double height = 52;
};

/// A pill with a caption, about its origin.
class Button final : public Control {
public:
    Button(Clip& parent, const Text& caption, const ButtonStyle& style = {});

    const QString& text() const { return m_caption.text(); }
    void setText(const Text& caption);
    void setTone(Tone tone);
    /// Shows a coin or a note before the caption, as on a price; or neither.
    void setToken(std::optional<Token> token);
    /// Shows a glyph before the caption.
    void setGlyph(Glyph glyph);

private:
    void layOut();

    Tone m_tone;
    std::optional<Glyph> m_glyph;
    Picture& m_pill = face().add<Picture>({}, box(), DrawFunction());
    Icon& m_icon = face().add<Icon>({}, Token::Coin, box().height() * 0.58);
    Label& m_caption = face().add<Label>("caption", Text());
};

/// A disc with a glyph, about its origin.
class RoundButton final : public Control {
public:
    RoundButton(Clip& parent, Glyph glyph, double diameter = 46, Tone tone = Tone::Dark);

    void setGlyph(Glyph glyph);

private:
    Tone m_tone;
    Picture& m_disc = face().add<Picture>({}, box(), DrawFunction());
    Icon& m_icon = face().add<Icon>({}, glyph::close, box().height() * 0.54);
};

/// One of a row of choices, about its origin: brass while it is the selected one.
class Tab final : public Control {
public:
    Tab(Clip& parent, const Text& caption, double width = 142, double height = 40);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

private:
    bool m_selected = false;
    Picture& m_pill = face().add<Picture>({}, box(), DrawFunction());
    Label& m_caption;
};

/// An on-off switch, about its origin.
class Toggle final : public Control {
public:
    Toggle(Clip& parent, bool on);

    bool isOn() const { return m_on; }
    void setOn(bool on);

private:
    double knobX() const;

    bool m_on;
    Picture& m_track = face().add<Picture>({}, box(), DrawFunction());
    Picture& m_knob;
};

} // namespace brix
