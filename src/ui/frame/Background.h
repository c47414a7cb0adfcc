#pragma once

#include "stage/Picture.h"

#include <memory>

namespace brix {

/// The picture behind everything, dimmed and scaled to cover the screen.
class Background final : public Picture {
public:
    /// Bytes that are no picture leave a plain colour.
    Background(Clip& parent, QSizeF screen, QByteArray encodedPicture);
    ~Background() override;

private:
    struct Decoding;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void draw(QPainter& painter) override;
    void rasterMade() override;
    bool canDrawNow() const override;

    /// Kept encoded, since it is drawn again only when the window changes size.
    QByteArray m_encoded;
    /// The first decoding, begun on another thread as soon as the background is made.
    std::shared_ptr<Decoding> m_decoding;
    /// Decoded and dimmed while a raster is made, which may take a band of rows at a time.
    QImage m_decoded;
};

} // namespace brix
