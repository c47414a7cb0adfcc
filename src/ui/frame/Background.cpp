#include "ui/frame/Background.h"

#include "art/Palette.h"
#include "stage/Stage.h"

namespace brix {
namespace {

constexpr double brightness = 0.8;
constexpr double pictureOpacity = 0.6;

QImage decode(const QByteArray& encoded)
{
    QImage picture = QImage::fromData(encoded).convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull())
        QPainter(&picture).fillRect(picture.rect(), rgb(0x000000, 1 - brightness));
    return picture;
}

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
    if (m_decoded.isNull())
        m_decoded = decode(m_encoded);
    const QImage& picture = m_decoded;
    if (picture.isNull())
        return painter.fillRect(box(), palette::panelBottom);

    QRectF covering({}, QSizeF(picture.size()).scaled(box().size(), Qt::KeepAspectRatioByExpanding));
    covering.moveCenter(box().center());
    painter.setOpacity(pictureOpacity);
    painter.drawImage(covering, picture);
}

} // namespace brix
