#pragma once

#include "art/Palette.h"
#include "stage/Picture.h"

#include <QFont>

namespace brix {

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 18;
    bool bold = false;
    QColor color = palette::text;
    /// Also which edge, or the middle, lies on the label's origin. Vertically it is always the middle.
    Align align = Align::Centre;
    /// Text that would be wider shrinks, and is then elided. 0 for no limit.
    double width = 0;
    /// Above 0 the text wraps at `width` and shrinks to fit this height.
    double height = 0;
    /// Lifts the text off a busy picture.
    bool shadow = false;
};

/// Plain text in the player's language.
class Label : public Picture {
public:
    Label(Clip& parent, const Text& text, const TextStyle& style = {});

    /// All of it, even when it is shown elided.
    const QString& text() const { return m_text; }
    void setText(const Text& text);
    void setNumber(qint64 value) { setText(Text::number(value)); }

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    void setColor(const QColor& color);

    /// In pixels of the label's own, once it has shrunk to fit.
    int fontSize() const { return m_font.pixelSize(); }
    /// How wide the widest line is drawn.
    double textWidth() const { return m_textWidth; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// As they are drawn, top first.
    const QStringList& lines() const { return m_lines; }

private:
    void layOut();
    bool breakLines(double size);
    double lineHeight() const;
    void draw(QPainter& painter) override;

    QString m_text;
    TextStyle m_style;
    QFont m_font;
    QStringList m_lines;
    double m_textWidth = 0;
};

} // namespace brix
