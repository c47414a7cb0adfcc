#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace brix::test {

/// The pixels more than `levels` apart in any colour: by default a level or two, as where an antialiased edge
/// is drawn twice.
inline int pixelsFarApart(const QImage& a, const QImage& b, int levels = 2)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb one = a.pixel(x, y);
            const QRgb other = b.pixel(x, y);
            apart += std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                               std::abs(qBlue(one) - qBlue(other))}) > levels;
        }
    }
    return apart;
}

} // namespace brix::test
