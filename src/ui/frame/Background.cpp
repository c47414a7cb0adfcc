#include "ui/frame/Background.h"

#include "art/Palette.h"
#include "stage/Stage.h"

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <cmath>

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

/// Decoding a full-HD picture takes longer than a frame, and cannot be had a band at a time.
struct Background::Decoding {
    explicit Decoding(QByteArray encoded)
        : encoded(std::move(encoded))
    {}

    const QByteArray encoded;
    QImage picture;
    /// Whoever sets it first decodes: the pool's thread, or the first drawing if it has not begun.
    std::atomic_flag taken;
    QSemaphore done;
};

Background::Background(Clip& parent, QSizeF screen, QByteArray encodedPicture)
    : Picture(parent, QRectF({}, screen))
    , m_encoded(std::move(encodedPicture))
    , m_decoding(std::make_shared<Decoding>(m_encoded))
{
    setOpaque();
    setDeaf();
    stage().addCover(*this);
    QThreadPool::globalInstance()->start([decoding = m_decoding] {
        if (!decoding->taken.test_and_set()) {
            decoding->picture = decode(decoding->encoded);
            decoding->done.release();
        }
    });
}

Background::~Background()
{
    stage().letGo(std::move(m_decoded));
    // Once decoded, the decoding thread has let it go.
    if (m_decoding && m_decoding->done.available() > 0)
        stage().letGo(std::move(m_decoding->picture));
}

void Background::rasterMade()
{
    stage().letGo(std::move(m_decoded));
}

bool Background::canDrawNow() const
{
    return !m_decoded.isNull() || !m_decoding || m_decoding->done.available() > 0;
}

void Background::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Where the table, say, lies over what is repainted, as while a player aims, that much of it does not
    // show: only the rest is painted. The region is of whole pixels of the surface, which a fractional pixel
    // ratio would round otherwise than Qt rounds what it repaints.
    const std::vector<QRectF> covered = stage().coveredRects(this);
    const QRegion* repainted = stage().repainted();
    const double pixelRatio = painter->device()->devicePixelRatio();
    if (covered.empty() || !repainted || painter->hasClipping() || pixelRatio != std::round(pixelRatio)) {
        Picture::paint(painter, option, widget);
        return;
    }
    const QTransform toSurface = painter->worldTransform();
    const QTransform sceneToSurface = sceneTransform().inverted() * toSurface;
    QRegion bare = *repainted;
    for (const QRectF& cover : covered)
        bare -= pixelsWithin(sceneToSurface.mapRect(cover));
    if (bare.isEmpty())
        return;
    // A clip of several rectangles makes Qt's copy slower: one that clips nothing is left out.
    if (bare == *repainted) {
        Picture::paint(painter, option, widget);
        return;
    }
    painter->resetTransform();
    painter->setClipRegion(bare);
    painter->setWorldTransform(toSurface);
    Picture::paint(painter, option, widget);
    painter->setClipping(false);
}

void Background::draw(QPainter& painter)
{
    if (m_decoded.isNull() && m_decoding) {
        if (m_decoding->taken.test_and_set())
            m_decoding->done.acquire();
        else
            m_decoding->picture = decode(m_encoded);
        m_decoded = std::move(m_decoding->picture);
        m_decoding.reset();
    }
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
