/*
 * Draws glyphs and tokens at a requested size, and wraps them as pictures. Both kinds go through
 * drawAtSize, which maps a fixed design square to that size, so the shapes are written in design
 * units. Glyphs become SVG text for drawSvg, while tokens are mostly painted directly. An Icon
 * hands setDrawing a function that calls the same free functions.
 */
#include "art/Icon.h"

#include "art/Paint.h"

namespace brix {
namespace {

/// Glyphs and tokens are drawn in a square of this size, strokes included.
constexpr double designSize = 27;

void drawCoin(QPainter& painter)
{
    // Painted from back to front: the rim one unit lower, the face, the ring, then the star. The
    // rim reaches 13 units down, within the 13.5 of half the design square.
    const QRectF face = centredBox(24, 24);
    fillCircle(painter, {0, 1}, 12, rgb(0x8a5a10));
    fillCircle(painter, {}, 12, verticalGradient(face, rgb(0xffe9a3), rgb(0xdc9420)));
    strokeCircle(painter, {}, 8.8, rgb(0xb07414), 1.1);
    drawSvg(painter, QString("<path transform='scale(.55)' fill='#a86c10' d='%1'/>").arg(glyph::star.path));
}

void drawCash(QPainter& painter)
{
    const QRectF note = centredBox(23, 14);
    // The tilt stays on the painter; the restore in drawAtSize takes it off again.
    painter.rotate(-10);
    fillRounded(painter, note.translated(1, 2.2), 1.6, rgb(0x17733f));
    // Pale and edged, to stand out on a green button too.
    fillRounded(painter, note, 1.6, verticalGradient(note, rgb(0xd2fbe0), rgb(0x7fe0a4)));
    strokeRounded(painter, note, 1.6, rgb(0x17733f), 0.9);
    strokeRounded(painter, note.adjusted(1.8, 1.8, -1.8, -1.8), 1, rgb(0x17733f), 0.9);
    fillCircle(painter, {}, 3.5, rgb(0x17733f));
}

void drawAtSize(QPainter& painter, QPointF centre, double size, const Callback& draw)
{
    painter.save();
    // Moving before scaling keeps `centre` in the caller's units. A size of 54 doubles everything,
    // including a glyph's stroke, from 2.2 to 4.4.
    painter.translate(centre);
    painter.scale(size / designSize, size / designSize);
    draw();
    painter.restore();
}

} // namespace

void drawGlyph(QPainter& painter, Glyph glyph, QPointF centre, double size, const QColor& color)
{
    drawAtSize(painter, centre, size, [&] {
        // QColor::name() leaves out alpha, so that travels separately as the stroke's opacity.
        // Without fill='none', SVG would fill the shape in black.
        drawSvg(painter,
                QString("<path d='%1' fill='none' stroke='%2' stroke-opacity='%3' stroke-width='2.2' "
                        "stroke-linecap='round' stroke-linejoin='round'/>")
                    .arg(glyph.path, color.name(), QString::number(color.alphaF())));
    });
}

void drawToken(QPainter& painter, Token token, QPointF centre, double size)
{
    drawAtSize(painter, centre, size, [&] { token == Token::Coin ? drawCoin(painter) : drawCash(painter); });
}

Icon::Icon(Clip& parent, Glyph glyph, double size, const QColor& color)
    : Picture(parent, centredBox(size, size))
{
    set(glyph, color);
}

Icon::Icon(Clip& parent, Token token, double size)
    : Picture(parent, centredBox(size, size))
{
    set(token);
}

void Icon::set(Glyph glyph, const QColor& color)
{
    // The glyph and colour are captured by value, but the box is read at the time of painting. The
    // string beside the function holds path and colour, alpha included, so icons that differ in
    // either get different strings.
    setDrawing([=, this](QPainter& painter) { drawGlyph(painter, glyph, {}, box().width(), color); },
               glyph.path + color.name(QColor::HexArgb));
}

void Icon::set(Token token)
{
    setDrawing([=, this](QPainter& painter) { drawToken(painter, token, {}, box().width()); },
               token == Token::Coin ? "coin" : "cash");
}

} // namespace brix
