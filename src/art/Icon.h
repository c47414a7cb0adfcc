#pragma once

#include "art/Glyphs.h"
#include "art/Palette.h"
#include "stage/Picture.h"

namespace brix {

/// The things that a player counts, as small full-colour pictures.
enum class Token { Coin, Cash };

void drawGlyph(QPainter& painter, Glyph glyph, QPointF centre, double size, const QColor& color);
void drawToken(QPainter& painter, Token token, QPointF centre, double size);

/// A glyph or a token, `size` units across, about its origin.
class Icon final : public Picture {
public:
    Icon(Clip& parent, Glyph glyph, double size, const QColor& color = palette::brass);
    Icon(Clip& parent, Token token, double size);

    void set(Glyph glyph, const QColor& color = palette::brass);
    void set(Token token);
};

} // namespace brix
