/*
 * Holds shared line icons as SVG path strings centred on the origin, with y growing downwards.
 * drawGlyph pastes a path into an SVG element and strokes it with a round pen 2.2 wide, so a shape
 * is defined by its centre line and takes its colour and size from the caller.
 */
#pragma once

namespace brix {

/// A line icon: SVG path data that stays within 12 units of the origin.
struct Glyph {
    // Icon keeps this pointer for later painting, so the text has to live as long as the icon;
    // string literals do. It goes into a single-quoted attribute and may not contain such a quote.
    const char* path;
};

/// The icons that several screens share. One that a single screen needs is defined beside that screen.
namespace glyph {

// Capital letters take absolute coordinates, and a minus sign also separates numbers: M-7-7L7 7
// runs from (-7, -7) to (7, 7).
inline constexpr Glyph close{"M-7-7L7 7M7-7L-7 7"};
inline constexpr Glyph left{"M3-9L-6 0 3 9"};
inline constexpr Glyph right{"M-3-9L6 0-3 9"};
inline constexpr Glyph up{"M-9 3L0-6 9 3"};
inline constexpr Glyph down{"M-9-3L0 6 9-3"};
inline constexpr Glyph plus{"M-8 0H8M0-8V8"};
inline constexpr Glyph minus{"M-8 0H8"};
inline constexpr Glyph check{"M-9 1L-3 7 9-7"};
// The last stroke is only 0.1 long: its round caps turn it into a dot.
inline constexpr Glyph help{"M-5-5A5 5 0 1 1 2.5-0.6Q0 1 0 4M0 9.5V9.6"};
inline constexpr Glyph play{"M-5-9L9 0-5 9Z"};
inline constexpr Glyph again{"M8-4A9 9 0 1 0 8.5 3M9-11V-4H2"};
inline constexpr Glyph home{"M-11 0L0-10 11 0M-8-2V10H-3V3H3V10H8V-2"};
inline constexpr Glyph locked{"M-8-1H8V11H-8ZM-5-1V-6A5 5 0 0 1 5-6V-1M0 4V6"};
// Differs from the locked one in the shackle, whose arc ends at (4.5, -8) and has no leg down to
// the body.
inline constexpr Glyph unlocked{"M-8-1H8V11H-8ZM-5-1V-6A5 5 0 0 1 4.5-8M0 4V6"};
// The head takes two half arcs, since an SVG arc that ends where it starts draws nothing.
inline constexpr Glyph person{"M-5-5A5 5 0 1 0 5-5A5 5 0 1 0-5-5M-10 11Q-9 3 0 3T10 11"};
inline constexpr Glyph clock{"M-10 0A10 10 0 1 0 10 0A10 10 0 1 0-10 0M0-6V0L4 3"};
// Has to stay a closed shape, because drawCoin fills it instead of stroking it.
inline constexpr Glyph star{"M0-11L3.3-3.8 11-3 5.3 2.4 6.8 10 0 6.2-6.8 10-5.3 2.4-11-3-3.3-3.8Z"};
inline constexpr Glyph shop{"M-11-5H11L9 12H-9ZM-5-2V-7A5 5 0 0 1 5-7V-2"};
inline constexpr Glyph trophy{"M-7-11H7V-2A7 7 0 0 1-7-2ZM-7-8H-12Q-12 0-6 1M7-8H12Q12 0 6 1M0 5V11M-6 12H6"};
inline constexpr Glyph cues{"M-11 12L9-10M11 12L-9-10M-2 10A2 2 0 1 0 2 10A2 2 0 1 0-2 10"};
// Z closes the right-hand step alone, so a last line draws the floor under the other two.
inline constexpr Glyph podium{"M-12 12V1H-4V12M-4 12V-9H4V12M4 12V-3H12V12ZM-12 12H4"};
inline constexpr Glyph replay{"M-12-9H12V9H-12ZM-3-4L4 0-3 4Z"};
inline constexpr Glyph crown{"M-11 9L-12-7-5-1 0-10 5-1 12-7 11 9Z"};
inline constexpr Glyph grid{"M-10-10H-2V-2H-10ZM2-10H10V-2H2ZM-10 2H-2V10H-10ZM2 2H10V10H2Z"};
inline constexpr Glyph settings{"M-11-7H11M-11 0H11M-11 7H11M-4-10V-4M5-3V3M-2 4V10"};
inline constexpr Glyph chat{"M-11-8H11V6H-2L-7 11V6H-11Z"};
inline constexpr Glyph microphone{"M-4-7A4 4 0 0 1 4-7V0A4 4 0 0 1-4 0ZM-8 0A8 8 0 0 0 8 0M0 8V12"};
// The control point at -13 is beyond the 12 units, but the curve itself peaks at -8.
inline constexpr Glyph network{"M-12-3Q0-13 12-3M-8 1.5Q0-5.5 8 1.5M-4 6Q0 2.5 4 6M0 10.5V10.6"};
/// The aiming aid.
inline constexpr Glyph sight{"M-8 0A8 8 0 1 0 8 0A8 8 0 1 0-8 0M0-12V-4M0 4V12M-12 0H-4M4 0H12"};
/// The snooker solver.
inline constexpr Glyph rebound{"M-11-10H11M-9 8L0-8 6 3M5 8A3 3 0 1 0 11 8A3 3 0 1 0 5 8"};
inline constexpr Glyph table{"M-12-8H12V8H-12ZM0-8V-6M0 6V8M-5 0V0.1M4-2V-1.9M5 2V2.1"};

} // namespace glyph
} // namespace brix
