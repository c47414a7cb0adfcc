#include "ui/frame/Background.h"

#include "art/Palette.h"
#include "stage/Stage.h"

namespace brix {
namespace {

constexpr double brightness = 0.8;
constexpr double pictureOpacity = 0.6;

} // namespace

Background::Background(Clip& parent, QSizeF screen, QByteArray encodedPicture)
    : Picture(parent, QRectF({}, screen))
    , m_encoded(std::move(encodedPicture))
{
    setOpaque();
    setDeaf();
    stage().addCover(*this);
}

void Background::draw(QPainter& painter)
{
    QImage picture = QImage::fromData(m_encoded).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return painter.fillRect(box(), palette::panelBottom);

    QPainter(&picture).fillRect(picture.rect(), rgb(0x000000, 1 - brightness));
    QRectF covering({}, QSizeF(picture.size()).scaled(box().size(), Qt::KeepAspectRatioByExpanding));
    covering.moveCenter(box().center());
    painter.setOpacity(pictureOpacity);
    painter.drawImage(covering, picture);
}

} // namespace brix
