#pragma once

#include <QImage>

namespace brix {

/// The way in for every picture from outside. Null unless the bytes are a whole PNG, JPEG or GIF file of
/// a sane size. A photo comes out upright, however the camera was held.
QImage decodePicture(const QByteArray& bytes);
/// As `decodePicture`; null too when the file cannot be read.
QImage readPicture(const QString& path);

QByteArray encodePng(const QImage& picture);

} // namespace brix
