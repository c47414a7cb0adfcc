#include "art/Label.h"

#include "art/Paint.h"

#include <QFontMetricsF>

namespace brix {
namespace {

constexpr double smallestSize = 13;
constexpr double smallestShare = 0.6;
constexpr double lineSpacing = 1.35;
/// No label has room for more, and text from outside can be of any length.
constexpr int maxCharacters = 2000;

/// Marks that close a phrase, and may not begin a line.
bool closes(QChar c)
{
    return QStringView(u"，。、；：？！）》」』】〉〕｝’”…—·％,.;:!?)]}%").contains(c);
}

/// Marks that open a phrase, and may not end a line.
bool opens(QChar c)
{
    return QStringView(u"（《「『【〈〔｛‘“([{").contains(c);
}

/// Chinese is broken between any two characters; other scripts between words.
bool ideographic(QChar c)
{
    return c.unicode() >= 0x2e80;
}

/// Halves of one character, or a character and the accent on it.
bool joined(QChar before, QChar c)
{
    return before.isHighSurrogate() || c.isLowSurrogate() || c.isMark();
}

/// What stays on one line: a word, or one character of Chinese with the marks that cling to it.
struct Piece {
    QString text;
    double width = 0;
    /// Of the space that follows it, where the line goes on.
    double gap = 0;
};

std::vector<Piece> piecesOf(QStringView paragraph, const QFontMetricsF& metrics, double width)
{
    std::vector<Piece> pieces;
    QString piece;
    const auto finish = [&](bool spaced) {
        if (piece.isEmpty())
            return;
        const double pieceWidth = metrics.horizontalAdvance(piece);
        if (pieceWidth <= width) {
            pieces.push_back({piece, pieceWidth, spaced ? metrics.horizontalAdvance(u' ') : 0});
        } else {
            // A word longer than the line is broken where it has to be.
            QString part;
            for (const QChar c : std::as_const(piece)) {
                if (!part.isEmpty() && !joined(part.back(), c) &&
                    metrics.horizontalAdvance(part + c) > width) {
                    pieces.push_back({part, metrics.horizontalAdvance(part)});
                    part.clear();
                }
                part += c;
            }
            pieces.push_back(
                {part, metrics.horizontalAdvance(part), spaced ? metrics.horizontalAdvance(u' ') : 0});
        }
        piece.clear();
    };
    for (const QChar c : paragraph) {
        if (c.isSpace()) {
            finish(true);
            continue;
        }
        if (!piece.isEmpty()) {
            const QChar before = piece.back();
            if ((ideographic(before) || ideographic(c)) && !closes(c) && !opens(before) && !joined(before, c))
                finish(false);
        }
        piece += c;
    }
    finish(false);
    return pieces;
}

/// Fills each line as far as `width` allows; gives the index of the first piece of each line.
std::vector<std::size_t> fill(const std::vector<Piece>& pieces, double width)
{
    std::vector<std::size_t> starts;
    double used = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double gap = i > 0 ? pieces[i - 1].gap : 0;
        if (starts.empty() || used + gap + pieces[i].width > width) {
            starts.push_back(i);
            used = pieces[i].width;
        } else {
            used += gap + pieces[i].width;
        }
    }
    return starts;
}

/// As many lines as filling them would give, but as even as they can be, so that no line is left with a
/// word or a character alone.
QStringList balanced(QStringView paragraph, const QFontMetricsF& metrics, double width)
{
    const std::vector<Piece> pieces = piecesOf(paragraph, metrics, width);
    if (pieces.empty())
        return {QString()};
    const std::size_t count = fill(pieces, width).size();
    double narrow = std::ranges::max(pieces, {}, &Piece::width).width;
    double wide = width;
    while (count > 1 && wide - narrow > 0.25) {
        const double middle = (narrow + wide) / 2;
        (fill(pieces, middle).size() > count ? narrow : wide) = middle;
    }
    const double lineWidth = count > 1 ? wide : width;
    std::vector<std::size_t> starts = fill(pieces, lineWidth);
    // Even lines can still end on one character: the line before gives it company where there is room.
    if (const std::size_t lines = starts.size();
        lines > 1 && starts.back() == pieces.size() - 1 && starts.back() - starts[lines - 2] > 1) {
        const std::size_t last = starts.back();
        if (pieces[last - 1].width + pieces[last - 1].gap + pieces[last].width <= lineWidth)
            --starts.back();
    }
    QStringList lines;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : pieces.size();
        QString text;
        for (std::size_t i = starts[line]; i < end; ++i)
            text += pieces[i].text + (i + 1 < end && pieces[i].gap > 0 ? " " : "");
        lines << text;
    }
    return lines;
}

QStringList wrapped(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QStringView paragraph : QStringView(text).split(u'\n'))
        lines << balanced(paragraph, metrics, width);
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
