#include "art/Label.h"

#include "art/Paint.h"

#include <QTextLayout>

namespace brix {
namespace {

constexpr double smallestSize = 13;
constexpr double smallestShare = 0.6;
constexpr double lineSpacing = 1.35;
/// No label has room for more, and text from outside can be of any length.
constexpr int maxCharacters = 2000;

QStringList wrapped(QString text, const QFont& font, double width)
{
    QTextLayout layout(text.replace('\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

/// Where something `width` wide begins.
double leftEdge(Align align, double width)
{
    return align == Align::Left ? 0 : align == Align::Centre ? -width / 2 : -width;
}

} // namespace

Label::Label(Clip& parent, const Text& text, const TextStyle& style)
    : Picture(parent, {})
    , m_text(say(text))
    , m_style(style)
{
    setOverhang(4);
    layOut();
}

void Label::setText(const Text& text)
{
    if (std::exchange(m_text, say(text)) != say(text))
        layOut();
}

void Label::setStyle(const TextStyle& style)
{
    m_style = style;
    layOut();
}

void Label::setColor(const QColor& color)
{
    if (std::exchange(m_style.color, color) != color)
        redraw();
}

double Label::lineHeight() const
{
    return m_font.pixelSize() * lineSpacing;
}

/// Lays the text out at `size`, cutting what has no room; true if nothing had to be cut.
bool Label::breakLines(double size)
{
    m_font = gameFont(size, m_style.bold);
    QString text = m_text.left(maxCharacters);
    const bool wraps = m_style.height > 0;
    m_lines = wraps ? wrapped(text, m_font, m_style.width) : QStringList{text.replace('\n', ' ')};

    const int room = std::max(1, static_cast<int>(m_style.height / lineHeight()));
    const bool tooMany = lineCount() > room;
    if (tooMany) {
        m_lines.resize(room);
        m_lines.back() += u'…';
    }
    const QFontMetricsF metrics(m_font);
    const bool tooWide = m_style.width > 0 && metrics.horizontalAdvance(m_lines.back()) > m_style.width;
    if (tooWide)
        m_lines.back() = metrics.elidedText(m_lines.back(), Qt::ElideRight, m_style.width);
    return !tooMany && !tooWide;
}

void Label::layOut()
{
    const double smallest = std::max(smallestSize, m_style.size * smallestShare);
    double size = m_style.size;
    while (!breakLines(size) && size > smallest)
        --size;

    const QFontMetricsF metrics(m_font);
    m_textWidth = 0;
    for (const QString& line : m_lines)
        m_textWidth = std::max(m_textWidth, metrics.horizontalAdvance(line));
    const double height = lineHeight() * lineCount();
    setBox({leftEdge(m_style.align, m_textWidth), -height / 2, m_textWidth, height});
    redraw();
}

void Label::draw(QPainter& painter)
{
    const QFontMetricsF metrics(m_font);
    painter.setFont(m_font);
    // Capitals, not the whole line with its descenders, look centred.
    double baseline = box().top() + (lineHeight() + metrics.capHeight()) / 2;
    for (const QString& line : m_lines) {
        const QPointF start(leftEdge(m_style.align, metrics.horizontalAdvance(line)), baseline);
        if (m_style.shadow) {
            painter.setPen(rgb(0x000000, 0.55));
            painter.drawText(start + QPointF(0, std::clamp(m_font.pixelSize() / 16.0, 1.0, 3.5)), line);
        }
        painter.setPen(m_style.color);
        painter.drawText(start, line);
        baseline += lineHeight();
    }
}

} // namespace brix
