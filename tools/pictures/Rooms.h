#pragma once

#include <QImage>

namespace brix::pictures {

inline constexpr int roomCount = 6;

/// A view of the club out of focus, 1920x1080. `number` runs from 1 to `roomCount`.
QImage room(int number);

} // namespace brix::pictures
