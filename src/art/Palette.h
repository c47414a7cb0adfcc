/*
 * Packs the art's shared tints into compile-time constants, written as hex digits with an optional
 * opacity, and lets a caller take any of them at another opacity through `faded`.
 */
#pragma once

#include <QColor>

namespace brix {

constexpr QColor rgb(unsigned hex, double alpha = 1)
{
    // The opacity is truncated, not rounded: 0.14 * 255 = 35.7 becomes 35. It must lie between 0
    // and 1 to give a valid channel.
    return {static_cast<int>(hex >> 16 & 0xff), static_cast<int>(hex >> 8 & 0xff),
            static_cast<int>(hex & 0xff), static_cast<int>(alpha * 255)};
}

inline QColor faded(QColor color, double alpha)
{
    // This replaces the opacity that the colour had; it does not multiply it.
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

/// An evening billiards club: a dark blue room, a lit table, brass details.
namespace palette {

inline constexpr QColor panelTop = rgb(0x22344b);
inline constexpr QColor panelBottom = rgb(0x111b2a);
inline constexpr QColor well = rgb(0x0a111c);
inline constexpr QColor edge = rgb(0xffffff, 0.14);

inline constexpr QColor text = rgb(0xf4f1e8);
inline constexpr QColor quiet = rgb(0x9fb0c3);
inline constexpr QColor onBrass = rgb(0x2a1c05);

inline constexpr QColor brass = rgb(0xf2c45a);
inline constexpr QColor go = rgb(0x2fbf71);
inline constexpr QColor neutral = rgb(0x3a7fd0);
inline constexpr QColor warning = rgb(0xf0484e);
inline constexpr QColor power = rgb(0xf08a3a);
inline constexpr QColor aim = rgb(0x5aa6e0);

} // namespace palette
} // namespace brix
