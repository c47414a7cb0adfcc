#include "sdk/Pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace brix {
namespace {

constexpr qint64 maxFileBytes = 64 << 20;
constexpr qint64 maxPixels = 32'000'000;

/// Skips the leading segments, since a thumbnail in one of them has an end marker of its own.
bool isWholeJpeg(const QByteArray& bytes)
{
    constexpr char startOfScan = '\xDA';
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == '\xFF' && bytes[at + 1] != startOfScan)
        at += bytes[at + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    return at < bytes.size() && bytes.indexOf("\xFF\xD9", at) >= 0;
}

/// Qt would fill in the rest of a JPEG or a GIF that is cut short, and would also take drawings that can
/// name local files.
const char* formatOfWholeFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8") && isWholeJpeg(bytes))
        return "jpeg";
    if (bytes.startsWith("GIF8") && bytes.endsWith(';'))
        return "gif";
    return nullptr;
}

} // namespace

QImage decodePicture(const QByteArray& bytes)
{
    const char* format = formatOfWholeFile(bytes);
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > maxPixels)
        return {};
    return reader.read();
}

QImage readPicture(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > maxFileBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return decodePicture(file.readAll());
}

QByteArray encodePng(const QImage& picture)
{
    QBuffer buffer;
    return picture.save(&buffer, "png") ? buffer.data() : QByteArray();
}

} // namespace brix
