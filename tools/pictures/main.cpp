// Paints the backgrounds and the application's icon: brix-pictures <data directory>

#include "Rooms.h"
#include "art/Balls.h"
#include "art/Paint.h"
#include "platform/SystemInfo.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <iostream>

namespace brix::pictures {
namespace {

QImage icon()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(8, 8, 240, 240);
    fillRounded(painter, tile, 52, radialGradient({128, 80}, 200, {{0, rgb(0x2fbf71)}, {1, rgb(0x08401f)}}));
    strokeRounded(painter, tile, 52, verticalGradient(tile, rgb(0xffe9a3), rgb(0xb07414)), 9);
    // Keeps the shadows within the tile.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // Shadow before ball, so a ball covers its own shadow but casts it on those placed earlier.
    const auto place = [&](const BallLook& ball, QPointF centre, double radius) {
        drawBallShadow(painter, centre, radius);
        drawBall(painter, ball, centre, radius);
    };
    place(snookerBall(1), {76, 88}, 42);
    place(poolBall(9), {180, 88}, 42);
    // Placed last because it overlaps both smaller balls and should lie in front of them.
    place(poolBall(8), {128, 152}, 68);
    return image;
}

// The writer takes the format from the path's extension. On failure the path and reason go to
// stderr, and the caller gets false.
bool save(const QImage& image, const QString& path)
{
    QImageWriter writer(path);
    writer.setOptimizedWrite(true);
    if (path.endsWith(".jpg"))
        writer.setQuality(93);
    if (writer.write(image))
        return true;
    std::cerr << qPrintable(path + ": " + writer.errorString()) << '\n';
    return false;
}

} // namespace
} // namespace brix::pictures

int main(int argc, char** argv)
{
    using namespace brix::pictures;
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::cout << "brix-pictures " << brix::linuxEdition().versionNumber.toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    const bool help = first == "--help" || first == "-h";
    // Requested help goes to stdout with success; wrong usage prints the same text to stderr and
    // returns 2, apart from the 1 for a failed save.
    if (help || argc != 2 || first.starts_with('-')) {
        (help ? std::cout : std::cerr) << "usage: brix-pictures <data directory>\n"
                                          "Paints the backgrounds and the icon into the directory.\n";
        return help ? EXIT_SUCCESS : 2;
    }
    // Must be set before the application object exists, since Qt picks its platform plugin on
    // construction. With it, no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QDir data(argv[1]);
    bool saved = save(icon(), data.filePath("icon.png"));
    // The first failed save ends the loop, so later pictures are not painted.
    for (int number = 1; saved && number <= roomCount; ++number)
        saved = save(room(number), data.filePath(QString("bg%1.jpg").arg(number)));
    return saved ? 0 : 1;
}
