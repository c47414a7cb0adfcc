#include "art/Emblems.h"

#include "art/Icon.h"

namespace brix {

void drawEmblem(QPainter& painter, EmblemKind, QPointF centre, double size)
{
    drawToken(painter, Token::Coin, centre, size);
}

QImage defaultPortrait(int)
{
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(palette::neutral);
    return image;
}

Emblem::Emblem(Clip& parent, EmblemKind kind, double size)
    : Picture(parent, centredBox(size, size))
{
    setKind(kind);
}

void Emblem::setKind(EmblemKind kind)
{
    m_kind = kind;
    setDrawing([this](QPainter& painter) { drawEmblem(painter, m_kind, {}, box().width()); });
}

TitleBadge::TitleBadge(Clip& parent, int title, double size)
    : Picture(parent, centredBox(size, size))
{
    setTitle(title);
}

void TitleBadge::setTitle(int title)
{
    m_title = std::clamp(title, 1, highestTitle);
    setDrawing([this](QPainter& painter) { drawEmblem(painter, EmblemKind::Star, {}, box().width()); });
}

} // namespace brix
