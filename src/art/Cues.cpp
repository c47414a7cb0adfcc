#include "art/Cues.h"

#include "art/Paint.h"

namespace brix {

void drawCue(QPainter& painter, int)
{
    fillRounded(painter, {0, -3, cueArtLength, 6}, 3, rgb(0xe3c08a));
}

CuePicture::CuePicture(Clip& parent, int cueId, double length)
    : Picture(parent, centredBox(length, length / 16))
{
    setCue(cueId);
}

void CuePicture::setCue(int cueId)
{
    m_cueId = cueId;
    setDrawing([this](QPainter& painter) {
        painter.translate(box().left(), 0);
        painter.scale(box().width() / cueArtLength, 1);
        drawCue(painter, m_cueId);
    });
}

} // namespace brix
