#pragma once

#include "art/Palette.h"

namespace brix {

/// The three tones of a polished surface.
struct Metal {
    QColor light;
    QColor body;
    QColor dark;
};

namespace metal {

inline constexpr Metal gold{rgb(0xfff4c2), rgb(0xf2bd42), rgb(0x96600f)};
inline constexpr Metal silver{rgb(0xffffff), rgb(0xc3cedb), rgb(0x5f6e82)};
inline constexpr Metal bronze{rgb(0xffd6ac), rgb(0xcd8046), rgb(0x6e3616)};
inline constexpr Metal iron{rgb(0xb4c0cf), rgb(0x66758a), rgb(0x2a3442)};

} // namespace metal
} // namespace brix
