/*
 * Holds the patterns that can be laid on a cue, each one a pitch and a string of SVG elements in a
 * shared space where x runs along the cue. The strings paint in order, so later elements cover
 * earlier ones, and many patterns rely on that for rims, gaps and highlights. INK, ACCENT and
 * GROUND are not SVG colours and must be swapped for real ones before the text is rendered, while
 * literal colours such as #fff stay the same on any design. In a repeating pattern the pitch and
 * the drawing belong together: changing one alone opens gaps or makes copies collide.
 */
#pragma once

namespace brix {

/// A pattern on a cue, as SVG elements between y = -10 and y = 10, the cue's two edges. They are filled in
/// the design's ink unless they name one of its colours: INK, ACCENT or GROUND.
struct Inlay {
    /// A pattern with a pitch lies about x = 0 and repeats; one without is stretched from x = 0 to 100.
    double pitch = 0;
    // Not owned: the constants below point at string literals, which last as long as the program,
    // so copying an Inlay copies just the pointer. Attributes use single quotes so that the C++
    // literals need no escapes. In the paths a minus sign or a second decimal point also starts a
    // new number, so "100-9" is x = 100, y = -9.
    const char* elements = "";
};

namespace inlay {
// clang-format off

// Stretched over a whole section.
inline constexpr Inlay points{0, "<path fill='ACCENT' d='M0 0L100-9V9ZM35-10H100V-5ZM35 10H100V5Z'/><path fill='GROUND' d='M14 0L100-7V7Z'/><path d='M24 0L100-5.5V5.5Z'/>"};
// Mirrored about x = 50 as well as y = 0 (2 pairs with 98, 36 with 64), so it looks the same from
// either end of the section.
inline constexpr Inlay spears{0, "<path d='M2 0L36-7 50-2 64-7 98 0 64 7 50 2 36 7Z'/><path fill='GROUND' d='M16 0L36-4 44 0 36 4ZM84 0L64-4 56 0 64 4Z'/><path fill='ACCENT' d='M45 0L50-8 55 0 50 8ZM28 0L36-2 40 0 36 2ZM72 0L64-2 60 0 64 2Z'/>"};
// A quadratic curve goes only halfway to its control point, which is why a control at x = -50
// stays within the section: 0.25 * 60 - 0.5 * 50 + 0.25 * 60 = 5. The four nested tips come out at
// x = 5, 25, 42 and 60, each layer leaving a band of the one below.
inline constexpr Inlay butterfly{0, "<path d='M100-10H60Q-50 0 60 10H100Z'/><path fill='ACCENT' d='M100-10H75Q-25 0 75 10H100Z'/><path fill='GROUND' d='M100-10H88Q-4 0 88 10H100Z'/><path d='M100-9Q20 0 100 9Z'/>"};
// The ink tongues end at x = 22, 0 and 20 and the accent ones at 56, 40 and 60, so each accent
// tongue lies well inside the ink.
inline constexpr Inlay flames{0, "<path d='M100-10H60Q45-4 22-8Q32-1 48-3Q25 5 0-1Q18 8 42 3Q36 8 20 8Q40 12 100 10Z'/><path fill='ACCENT' d='M100-8Q78-2 56-6Q63 0 74-1Q58 3 40 0Q54 7 72 4Q68 7 60 7Q80 10 100 7Z'/>"};
inline constexpr Inlay bolt{0, "<path fill='ACCENT' opacity='.45' d='M0 3L30-9 52-4 72-10 100-7V4L62 10 40 6 22 9Z'/><path d='M0 3L30-6 28 0 56-7 53-1 80-7 78-2 100-4 68 7 70 1 44 7 47 1 20 6 22 0Z'/>"};
// Each T mirrors the previous control point about the point just reached: 92,0 about 84,4 gives
// 76,8, and that about 68,3 gives 60,-2. The edge so waves without a kink, and moving the first Q
// reshapes the whole row.
inline constexpr Inlay blade{0, "<path d='M0-6Q50 0 100-8V8Q30 11 0-6Z'/><path fill='#fff' d='M0-6Q30 11 100 8V4Q92 0 84 4T68 3T52 3T36 1Q18 1 0-6Z'/><path fill='ACCENT' d='M55-2L100-5V-3ZM94-10H100V10H94Z'/>"};
inline constexpr Inlay halberd{0, "<path d='M0 0L24-4 32-1H100V1H32L24 4ZM34-9Q52-3 70-9Q62-3 55-3V3Q62 3 70 9Q52 3 34 9Q42 3 49 3V-3Q42-3 34-9Z'/><path fill='ACCENT' d='M76-2L98-8 92 0 98 8 76 2Z'/>"};
inline constexpr Inlay dragon{0, "<path d='M2-1L10-4 13-9 15-5 21-8 19-3Q26 3 34-4T52-3T70-4T86-2L99-6Q90 6 80 1T63 5T44 2T28 6Q20 7 15 3L4 5 10 1Z'/><path fill='ACCENT' d='M33-4L35-10 38-6 42-10 44-6 49-8 49-4Q41-9 33-4ZM68-3L71-9 74-6 79-9 80-4Q74-8 68-3ZM26 6L23 10H31ZM59 6L56 10H64Z'/><path fill='GROUND' d='M10-2L14-3 13 0Z'/>"};
// Straight bars over the full 0 to 100, so stretching along x changes their length but not their
// thickness.
inline constexpr Inlay pinstripes{0, "<path d='M0-5H100V-3.5H0ZM0 3.5H100V5H0Z'/><path fill='ACCENT' d='M0-1.2H100V1.2H0Z'/>"};

// Grips.
inline constexpr Inlay linen{2.4, "<path opacity='.4' d='M-1-10H0L1 10H0Z'/>"};
inline constexpr Inlay leather{7, "<path fill='#000' opacity='.45' d='M-4-10H4V10H-4Z'/><path fill='ACCENT' d='M-2-.5H2V.5H-2Z'/>"};
// Two mirrored zigzags that both run between x = -2.5 and 2.5, so copies 5 apart touch and close
// the mesh. Open lines need fill='none', or the default ink would fill them.
inline constexpr Inlay knurl{5, "<path fill='none' stroke='INK' stroke-width='.8' d='M-2.5-10l5 5-5 5 5 5-5 5M2.5-10l-5 5 5 5-5 5 5 5'/>"};
inline constexpr Inlay braid{16, "<path d='M-6 0L0-6 6 0 0 6Z'/><path fill='none' stroke='ACCENT' stroke-width='.7' d='M-8 0L0-9 8 0 0 9Z'/>"};
// The second strap covers the first where they cross, and the accent outlines keep the two apart,
// since both are filled with ink.
inline constexpr Inlay bandage{13, "<path stroke='ACCENT' stroke-width='.7' d='M-9-10H1L8 10H-2Z'/><path stroke='ACCENT' stroke-width='.7' d='M3-10H8L-2 10H-7Z'/>"};

// Geometry.
inline constexpr Inlay diamonds{24, "<path d='M-10 0L0-7 10 0 0 7Z'/><path fill='GROUND' d='M-6.5 0L0-4.5 6.5 0 0 4.5Z'/><path fill='ACCENT' d='M-4.5 0L0-3 4.5 0 0 3ZM10 0L12-3 14 0 12 3Z'/>"};
// Both stripes lean 14 over the cue's height, which keeps them parallel. One copy spans 28 in x,
// more than its pitch of 20, so clipping it to a single pitch would cut the stripes' ends.
inline constexpr Inlay spiral{20, "<path d='M-14-10H-7L7 10H0Z'/><path fill='ACCENT' d='M-3-10H0L14 10H11Z'/>"};
inline constexpr Inlay chevrons{16, "<path d='M0-10H5L-3 0 5 10H0L-8 0Z'/><path fill='ACCENT' d='M8-10H10L2 0 10 10H8L0 0Z'/>"};
inline constexpr Inlay harlequin{24, "<path d='M-12 0L-6-10 0 0-6 10Z'/><path fill='ACCENT' d='M0 0L6-10 12 0 6 10Z'/>"};
inline constexpr Inlay rings{15, "<path d='M-3-10H3V10H-3Z'/><path fill='ACCENT' d='M-5.5-10h1.3v20h-1.3ZM4.2-10h1.3v20h-1.3Z'/>"};
// One outline that touches itself at the corners and leaves a chequerboard of squares of 4; the
// pitch of 8 is two squares, so the board carries on from copy to copy.
inline constexpr Inlay weave{8, "<path d='M-4-10h4v4h4v4h-4v4h4v4h-4v4h-4v-4h4v-4h-4v-4h4v-4h-4Z'/><path fill='ACCENT' opacity='.5' d='M-4-2h4v1h-4ZM0-6h4v1h-4ZM0 2h4v1h-4Z'/>"};
// The accent borders are 14.2 long at a pitch of 14. The extra 0.2 overlaps the next copy, so that
// no hairline shows at the joint.
inline constexpr Inlay meander{14, "<path fill='none' stroke='INK' stroke-width='1.6' d='M-7 5H-4V-5H5V1H0M-4 5H7'/><path fill='ACCENT' d='M-7-8.5H7.2V-7H-7ZM-7 7H7.2V8.5H-7Z'/>"};
// The order makes the weave: one strand, then a short GROUND stroke 4 wide along the other
// strand's course, then that strand, 2 wide, which leaves a gap of 1 on either side. Strands end
// level at y = 6 and -6, where the next copy's begin.
inline constexpr Inlay knots{20, "<g fill='none' stroke-width='2'><path stroke='INK' d='M-10-6C0-6 0 6 10 6'/><path stroke='GROUND' stroke-width='4' d='M-2 3L2-3'/><path stroke='INK' d='M-10 6C0 6 0-6 10-6'/></g><circle cx='10' r='2.4' fill='ACCENT'/>"};
// The second column of cells is centred on x = 9, half the pitch, so the columns stay evenly
// spaced across copies.
inline constexpr Inlay honeycomb{18, "<path stroke='ACCENT' stroke-width='.7' d='M-5 0l2.5-4.4h5L5 0 2.5 4.4h-5ZM4-5l2.5-4.4h5L14-5l-2.5 4.4h-5ZM4 5L6.5 .6h5L14 5l-2.5 4.4h-5Z'/>"};
inline constexpr Inlay facets{20, "<path d='M-10-10L0 0-10 10ZM0 0L10-10V2Z'/><path fill='ACCENT' d='M-10-10H4L0 0ZM0 0L10 10H-2Z'/><path fill='#fff' opacity='.5' d='M0 0L-10 1-5-5ZM0 0L10 2 5 5Z'/>"};
inline constexpr Inlay zigzag{12, "<path d='M-6-8L0-2 6-8V-4L0 2-6-4Z'/><path fill='ACCENT' d='M-6-1L0 5 6-1V3L0 9-6 3Z'/>"};
// One whole wave per pitch: it leaves x = 11 at the height and slope with which it entered at -11,
// so the copies join smoothly.
inline constexpr Inlay waves{22, "<g fill='none' stroke-width='2.6'><path stroke='INK' d='M-11-3Q-5.5-9 0-3T11-3'/><path stroke='ACCENT' d='M-11 3Q-5.5-3 0 3T11 3'/></g>"};
// Each rivet is a stroke 0.1 long whose round caps swell it into a dot 2.4 wide, so one path draws
// all four. Without stroke-linecap='round' only slivers would remain. Other patterns below make
// dots in the same way.
inline constexpr Inlay rivets{18, "<path opacity='.6' d='M-8-8H8V8H-8Z'/><path stroke='ACCENT' stroke-width='2.4' stroke-linecap='round' d='M-5-4h.1M5-4h.1M-5 4h.1M5 4h.1'/>"};
// The same curve twice, wide and faint beneath, thin on top; edit both together. It starts and
// ends level at y = 6, one pitch apart, so the coil runs on unbroken.
inline constexpr Inlay coil{7, "<path fill='none' stroke='ACCENT' stroke-width='3.5' opacity='.45' d='M-3.5 6C6 6 4-7 0-7S-6 6 3.5 6'/><path fill='none' stroke='INK' d='M-3.5 6C6 6 4-7 0-7S-6 6 3.5 6'/>"};
// Tracks reach both x = -15 and x = 15 at y = -5, 0 and 5, so each wire meets its continuation in
// the next copy.
inline constexpr Inlay circuit{30, "<path fill='none' stroke='INK' d='M-15 0H-8L-4-5H4M-15 5H-2L2 0H15M-15-5H-11M9-5H15M7 5H15'/><path fill='ACCENT' d='M3-7h4v4h-4ZM4 3h4v4h-4ZM-12-6.5h3v3h-3Z'/>"};
inline constexpr Inlay scrolls{28, "<path fill='none' stroke='INK' stroke-width='1.4' d='M-14 0C-10 9 0 7-1 1C-2-3-7-1-5 2M14 0C10-9 0-7 1-1C2 3 7 1 5-2M-14 0Q-10-7-3-6M14 0Q10 7 3 6'/><circle cx='14' r='2' fill='ACCENT'/>"};

// Hides and growth.
inline constexpr Inlay scales{7, "<path stroke='ACCENT' stroke-width='.7' d='M3-10q-11 3.3 0 6.6q-11 3.4 0 6.8q-11 3.3 0 6.6q-2-10 0-20Z'/>"};
inline constexpr Inlay hide{15, "<g stroke='ACCENT' stroke-width='.5'><rect x='-7' y='-3' width='8' height='6' rx='2'/><rect x='2' y='-3.5' width='5' height='7' rx='2'/><rect x='-5' y='-10' width='7' height='6' rx='2'/><rect x='3' y='-10' width='6' height='5.5' rx='2'/><rect x='-6' y='4' width='6' height='6' rx='2'/><rect x='1' y='4.5' width='7' height='6' rx='2'/></g>"};
inline constexpr Inlay zebra{19, "<path d='M-9-10H-4Q-8-1-2 7Q-12 0-9-10ZM-1-10H2Q0-3 5 2T5 10H1Q3 4-1-1ZM6-10H10Q7-5 9 1Q4-4 6-10ZM-9 10Q-8 6-10 2Q-4 6-5 10Z'/>"};
inline constexpr Inlay blotches{34, "<path d='M-17-4Q-12-12-4-8T-3 0T-11 3T-17-4ZM4 4Q8-2 14 2T12 10H3Z'/><path fill='ACCENT' d='M0-10H13Q17-4 9-3T0-10ZM-14 10Q-13 3-6 5T2 1Q4 7-2 10Z'/>"};
inline constexpr Inlay drips{26, "<path d='M-13-10H13V-4Q10-5 10 0T6 0Q6-5 3-3V5Q1 9-1 5V-2Q-4-5-6-1T-10 0Q-10-5-13-4Z'/><circle cx='-7' cy='6' r='1.8' fill='ACCENT'/>"};
inline constexpr Inlay stitches{9, "<path d='M-4.5-10H4.6V-1L0 1-4.5-1Z'/><path stroke='ACCENT' stroke-width='1.3' d='M-1-4L1 5M-4.5-1L0 1 4.5-1' fill='none'/>"};
// The lower teeth are centred on x = 5, half the pitch, so they point into the gaps between the
// upper ones, although the tips overlap in height (2 above, 0 below).
inline constexpr Inlay teeth{10, "<path d='M-5-10H5V-7L0 2-5-7ZM0 10V8L5 0 10 8V10Z'/><path fill='ACCENT' d='M-5-10H5.2V-7H-5ZM-5 8H5.2V10H-5Z'/>"};
inline constexpr Inlay vine{26, "<path fill='none' stroke='ACCENT' d='M-13 0Q-6-5 0 0T13 0'/><path d='M-3-1Q0-10 9-7Q6 0-3-1ZM-13 1Q-10 10-1 7Q-4 0-13 1Z'/>"};
inline constexpr Inlay clouds{30, "<path d='M-14 4Q-9 3-9 0A4 4 0 0 1-4-4A5 5 0 0 1 5-3A4 4 0 1 1 7 5Q-4 8-14 4Z'/><path fill='none' stroke='ACCENT' d='M-4 2A3.5 3.5 0 1 1 2 2Q0 3 0 0M5 2Q9 3 8-1'/>"};

// Figures, which also serve as crests.
inline constexpr Inlay gem{21, "<path fill='ACCENT' d='M-9-3L-5-7H5L9-3V3L5 7H-5L-9 3Z'/><path d='M-7.5-2.4L-4.4-5.5H4.4L7.5-2.4V2.4L4.4 5.5H-4.4L-7.5 2.4Z'/><path fill='#000' opacity='.35' d='M-7.5 2.4H7.5L4.4 5.5H-4.4Z'/><path fill='#fff' opacity='.55' d='M-4-2.5H4L-4 2.4Z'/>"};
inline constexpr Inlay star{20, "<path d='M0-7.5L2-2.3 7.5-2 3.2 1.5 4.6 7 0 3.9-4.6 7-3.2 1.5-7.5-2-2-2.3Z'/>"};
inline constexpr Inlay sparkles{32, "<ellipse rx='17' ry='5' transform='rotate(-18)' fill='ACCENT' opacity='.35'/><ellipse rx='10' ry='2.5' transform='rotate(-18)' fill='ACCENT' opacity='.6'/><path d='M0-7L1-1 7 0 1 1 0 7-1 1-7 0-1-1ZM13 0l.6 2.4 2.4.6-2.4.6-.6 2.4-.6-2.4L10 3l2.4-.6Z'/><path stroke='INK' stroke-width='1.2' stroke-linecap='round' d='M-11-4h.1M8-6h.1M-7 6h.1M-14 2h.1'/>"};
inline constexpr Inlay atom{24, "<g fill='none' stroke='INK' stroke-width='.9'><ellipse rx='9.5' ry='3'/><ellipse rx='9' ry='3' transform='rotate(55)'/><ellipse rx='9' ry='3' transform='rotate(-55)'/></g><circle r='2' fill='ACCENT'/>"};
// SVG applies the rightmost transform first, so the ring is tilted about its own centre and then
// moved to x = 7. The other way round it would land near 6.6,-2.4, off its planet.
inline constexpr Inlay planets{58, "<path stroke='INK' stroke-width='.4' d='M-29 0H29'/><circle cx='-22' r='2.5' fill='#d9603b'/><circle cx='-11' r='4.5' fill='#4aa3f0'/><path fill='#5fd08a' d='M-14-2l4-1 1 3-3 3Z'/><circle cx='7' r='5.5'/><ellipse rx='10' ry='2' transform='translate(7)rotate(-20)' fill='none' stroke='ACCENT'/><circle cx='23' r='3.2' fill='#8fe3e0'/>"};
inline constexpr Inlay sun{22, "<path fill='ACCENT' d='M0-9L2-5 6.4-6.4 5-2 9 0 5 2 6.4 6.4 2 5 0 9-2 5-6.4 6.4-5 2-9 0-5-2-6.4-6.4-2-5Z'/><circle r='4.6'/>"};
// Stacked discs, of which only the rims show: 1.5 of accent, then 1.2 of ink, round a black
// middle.
inline constexpr Inlay vortex{34, "<ellipse rx='16' ry='4' fill='ACCENT' opacity='.6'/><circle r='7.5' fill='ACCENT'/><circle r='6'/><circle r='4.8' fill='#000'/><path d='M-15 0Q0 3.5 15 0Q0 1-15 0Z'/>"};
inline constexpr Inlay football{22, "<circle r='7.5' fill='#fff'/><path fill='#15181d' d='M0-3L3-1 2 2.6H-2L-3-1ZM-2-7.2H2L0-5ZM7.4-1L6.2-4.2 5-1.6ZM-7.4-1L-6.2-4.2-5-1.6ZM3 6.8L6 4.5 3.2 4.3ZM-3 6.8L-6 4.5-3.2 4.3Z'/>"};
inline constexpr Inlay pyramid{24, "<path d='M-10 7L0-7 10 7Z'/><path fill='#000' opacity='.3' d='M0-7L10 7H3Z'/><circle cx='11' cy='-3' r='2.6' fill='ACCENT'/>"};
// The dashes are the teeth: the circle is 2 * pi * 6.6 = 41.5 long, and 2.6 + 2.58 goes into that
// 8 times. Butt caps matter, as round ones would add 1.7 to each end and close the gaps.
inline constexpr Inlay gear{19, "<circle r='6.6' fill='none' stroke='INK' stroke-width='3.4' stroke-linecap='butt' stroke-dasharray='2.6 2.58'/><circle r='6'/><circle r='3.6' fill='GROUND'/><circle r='1.8' fill='ACCENT'/>"};
// The outer arc is centred on the origin with radius 7; the inner one returns on the same side and
// reaches only x = -2.3, leaving a crescent about 4.7 thick.
inline constexpr Inlay moon{20, "<path d='M3-6.3A7 7 0 1 0 3 6.3A6.4 6.4 0 0 1 3-6.3Z'/><path d='M4-3L4.8-1H7L5.3.4 6 2.6 4 1.3 2 2.6 2.7.4 1-1H3.2Z'/>"};
inline constexpr Inlay snowflake{21, "<g fill='none' stroke='INK'><path d='M0-8V8M-7-4L7 4M-7 4L7-4M-2-7L0-5 2-7M-2 7L0 5 2 7M-7-2L-4.3-2.5-5-5M7 2L4.3 2.5 5 5M-7 2L-4.3 2.5-5 5M7-2L4.3-2.5 5-5'/></g><circle r='1.8' fill='ACCENT'/>"};
inline constexpr Inlay fir{18, "<path d='M0-7L4-2H2L6 2H3L7 6H1V8H-1V6H-7L-3 2H-6L-2-2H-4Z'/><path stroke='ACCENT' stroke-width='2.2' stroke-linecap='round' d='M0-7h.1M-2 3.5h.1M1.5 0h.1'/>"};
inline constexpr Inlay crown{23, "<path d='M-7 6L-9-4-4 0 0-7 4 0 9-4 7 6Z'/><circle cy='2' r='1.9' fill='ACCENT'/>"};
inline constexpr Inlay coin{19, "<circle r='7.5'/><circle r='5.6' fill='none' stroke='GROUND' stroke-width='.7'/><path fill='GROUND' d='M-2.2-2.2h4.4v4.4h-4.4Z'/>"};
// The ring is two half circles because an SVG arc that ends where it starts draws nothing.
inline constexpr Inlay target{24, "<path fill='none' stroke='INK' stroke-width='1.2' d='M-5.5 0A5.5 5.5 0 1 0 5.5 0A5.5 5.5 0 1 0-5.5 0M0-9V-3M0 3V9M-10 0H-3M3 0H10'/><circle r='1.7' fill='ACCENT'/>"};
inline constexpr Inlay bullet{25, "<path d='M-3-4H8V-5H10V5H8V4H-3Z'/><path fill='ACCENT' d='M-4-3.5Q-16 0-4 3.5Z'/>"};
inline constexpr Inlay paw{20, "<path d='M0-1Q4-1 6 5Q4 8 0 6Q-4 8-6 5Q-4-1 0-1Z'/><path stroke='INK' stroke-width='3.6' stroke-linecap='round' d='M-6.5-2v.6M-2.4-5.5v1M2.4-5.5v1M6.5-2v.6'/>"};
inline constexpr Inlay skull{20, "<path d='M-4 7V4Q-7 3-7-1A7 6.5 0 0 1 7-1Q7 3 4 4V7Z'/><path stroke='GROUND' stroke-width='3.6' stroke-linecap='round' d='M-3-.5h.1M3-.5h.1'/><path stroke='GROUND' stroke-width='.7' d='M-1.4 4V7M1.4 4V7'/>"};
// The accent dot sits at 9.5, half the pitch, and so falls midway between two hearts.
inline constexpr Inlay heart{19, "<path d='M0 6.5C-13-2-4-10 0-3C4-10 13-2 0 6.5Z'/><circle cx='9.5' r='1.2' fill='ACCENT'/>"};
// Petals are dots 5 wide, 4.6 from the centre and 72 degrees apart. They reach in to 2.1, so the
// accent disc of 2.4 overlaps their inner ends.
inline constexpr Inlay blossom{21, "<path stroke='INK' stroke-width='5' stroke-linecap='round' d='M0-4.6h.1M4.4-1.4h.1M2.7 3.7h.1M-2.7 3.7h.1M-4.4-1.4h.1'/><circle r='2.4' fill='ACCENT'/>"};
inline constexpr Inlay fin{26, "<path d='M-8 4Q-4-7 7-7Q2-2 6 4Z'/><path fill='none' stroke='ACCENT' stroke-width='1.6' d='M-13 5Q-6.5 1 0 5T13 5'/>"};
inline constexpr Inlay lantern{21, "<ellipse rx='7' ry='5.4'/><path fill='none' stroke='GROUND' stroke-width='.7' d='M0-5Q-7 0 0 5Q7 0 0-5'/><path fill='ACCENT' d='M-3-7H3V-5H-3ZM-3 5H3V6.5H1V10H-1V6.5H-3Z'/>"};
inline constexpr Inlay disc{18, "<circle r='5.8'/>"};
inline constexpr Inlay wheel{18, "<circle r='3.6' fill='none' stroke='INK'/><path stroke='INK' stroke-width='.6' d='M-3.6 0H3.6M0-3.6V3.6M-2.5-2.5L2.5 2.5M-2.5 2.5L2.5-2.5'/>"};
inline constexpr Inlay cross{20, "<path d='M-2-6.5H2V-2H6.5V2H2V6.5H-2V2H-6.5V-2H-2Z'/>"};
inline constexpr Inlay maple{20, "<path d='M0-8L2-4.5 3.5-5 3-1 5.5-3 8-2 6.5 1 7.5 2 3 5H.5V8H-.5V5H-3L-7.5 2-6.5 1-8-2-5.5-3-3-1-3.5-5-2-4.5Z'/>"};
inline constexpr Inlay shield{18, "<path d='M-4-4.5H4V1Q4 4 0 5.5Q-4 4-4 1Z'/>"};
inline constexpr Inlay hexagram{18, "<path fill='none' stroke='INK' d='M0-4.6L4 2.3H-4ZM0 4.6L4-2.3H-4Z'/>"};
// The small arcs have half the disc's radius and opposite sweep flags: one adds a bump to the
// lower half, the other takes an equal one away, so accent and ink share the disc evenly.
inline constexpr Inlay swirl{34, "<circle r='5.5'/><path fill='ACCENT' d='M-5.5 0A5.5 5.5 0 0 0 5.5 0A2.75 2.75 0 0 0 0 0A2.75 2.75 0 0 1-5.5 0Z'/><path stroke='#111' stroke-width='1.2' d='M-10-4V4M-12.5-4V4M-15-4V4M10-4V4M12.5-4V4M15-4V4'/>"};
// The rhombus is 38 wide at a pitch of 40, which leaves 2 between copies.
inline constexpr Inlay globe{40, "<path d='M-19 0L0-9 19 0 0 9Z'/><circle r='5' fill='ACCENT'/><path fill='none' stroke='#fff' d='M-5-1Q1-2 5 1.5'/>"};

// clang-format on
} // namespace inlay
} // namespace brix
