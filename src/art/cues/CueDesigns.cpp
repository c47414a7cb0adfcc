/*
 * Holds the look of each cue as data and finds it by id. Ids 0 to 69 are rows of one table, in
 * shop order and each with its own id. Flag cues start at 70 and keep no id: their place in the
 * flag table gives it, and flagDesign() builds the full design from the row's three colours, its
 * flag and inlays taken in turn. cueDesign() is the way in; it tries the flag range first, then
 * searches the table, and falls back to the default cue.
 */
#include "art/cues/CueDesigns.h"

namespace brix {
namespace {

using namespace inlay;
using namespace metal;
using enum Finish;

// What shafts are made of.
constexpr unsigned mapleWood = 0xecd0a0;
// These names share a scope with the inlays and metals brought in above, so they must differ from
// those: maple, for one, is already an emblem in the flag rows.
constexpr unsigned ash = 0xdcb67e;
constexpr unsigned rosewood = 0x96502e;
constexpr unsigned ebony = 0x40342e;
constexpr unsigned ivory = 0xf4ecd8;
constexpr unsigned carbon = 0x3c434e;
constexpr unsigned midnight = 0x35377e;
constexpr unsigned steel = 0xb8c3cf;
// The shaft of a single cue, id 53. The fittings in the same table use gold, which is a separate
// name.
constexpr unsigned gilt = 0xeec45a;

// What differs from one flag cue to the next. The three colours serve twice: flagDesign() hands
// them to the cue as its own ground, ink and accent, and the drawings below refer to them by the
// words GROUND, INK and ACCENT. Those words are not SVG colours, so they have to be replaced
// before a drawing is rendered.
struct FlagRow {
    unsigned ground;
    unsigned ink;
    unsigned accent;
    CueFlag flag;
};

// clang-format off

/// The default cue, then the others as the shop lists them.
constexpr CueDesign designs[] = {
    {0, Plain, ash, 0x4a2412, 0xe8cfa0, 0x1a100b, silver, points, linen, {}}, // Default
    {57, Grand, ebony, 0x14110f, 0xf5c84f, 0xbfefff, gold, scrolls, gem, crown}, // MultiMillionaire
    {54, Grand, ivory, 0x0d4a30, 0xf5cf62, 0xfff3c9, gold, coin, scrolls, gem}, // Millionaire
    {40, Grand, carbon, 0x06303d, 0x5ff5e0, 0xf4ff7a, silver, atom, honeycomb, atom}, // Atom
    {55, Grand, midnight, 0x141448, 0xffc860, 0xff7b2e, gold, planets, sparkles, sun}, // SolarSystem
    {46, Grand, ebony, 0xb0102a, 0x15101a, 0xb8ff3c, iron, zigzag, harlequin, skull}, // Insane
    {69, Grand, midnight, 0x1d0e45, 0xffffff, 0xe055e8, silver, sparkles, sparkles, star}, // Galaxy
    {41, Grand, ivory, 0x43187a, 0xa964f0, 0xe6ccff, silver, facets, gem, gem}, // Amethyst
    {64, Grand, carbon, 0x101c3c, 0xfff36b, 0x3fa4ff, silver, bolt, zigzag, sparkles}, // Lightning
    {35, Grand, ash, 0x3b2a1e, 0xdfe6ea, 0x4fb0d8, iron, knots, braid, shield}, // Norseman
    {43, Grand, rosewood, 0x124632, 0xaebdc8, 0xe8b53e, gold, blade, scales, clouds}, // Blade
    {11, Grand, mapleWood, 0x1c8a3e, 0xffffff, 0xffd84a, gold, football, star, football}, // Soccer stars
    {34, Grand, ash, 0x54402c, 0xefe4c8, 0x9c8662, bronze, bandage, bandage, cross}, // Binder
    {48, Grand, ebony, 0x1a0d0d, 0xd92c20, 0xffb43a, gold, dragon, scales, gem}, // Dragon
    {29, Grand, steel, 0x15151b, 0xb7c3cf, 0xc8232f, gold, blade, braid, blossom}, // Japanese sword
    {7, Grand, mapleWood, 0x14368c, 0xf0c456, 0x3fdcc8, gold, pyramid, rings, sun}, // Cairo
    {18, Grand, steel, 0x2a2c33, 0xfff0b8, 0xff8a1f, iron, coil, knurl, sun}, // Tungsten
    {56, Grand, ivory, 0x6fb4dc, 0xd8f4ff, 0xffffff, silver, facets, diamonds, gem}, // Diamond
    {32, Grand, carbon, 0x05200f, 0x35f07c, 0xd6ffe2, iron, circuit, weave, target}, // Digitized
    {42, Grand, steel, 0xb9c3cf, 0x4a5668, 0xffffff, silver, scrolls, knurl, star}, // Silver
    {13, Fine, mapleWood, 0xb3161b, 0xffd24d, 0xff8a2a, gold, dragon, clouds, coin}, // China dragon
    {16, Fine, ash, 0x3a1c10, 0xff8a1c, 0xffe66b, bronze, flames, braid, sun}, // Torch
    {20, Fine, carbon, 0x1b1d2e, 0x9aa6d0, 0x5b4a9e, iron, teeth, leather, moon}, // Night
    {36, Fine, rosewood, 0x41260f, 0xe0a64a, 0x6fd6c4, bronze, gear, rivets, gear}, // Steampunk
    {33, Fine, ivory, 0x0f3f9e, 0x8fd8ff, 0xffffff, silver, butterfly, waves, heart}, // Blue hope
    {67, Fine, steel, 0xe3e6ea, 0x8793a5, 0x2c3647, silver, spears, pinstripes, gem}, // Platinum
    {68, Fine, steel, 0x58606e, 0xd9dfe8, 0x9be0d8, silver, honeycomb, knurl, atom}, // Palladium
    {17, Fine, ash, 0x26323c, 0xe59a48, 0xc9d4dc, bronze, meander, rivets, shield}, // Titan
    {49, Fine, carbon, 0x4d3a63, 0x7fb04f, 0x14140f, iron, stitches, rivets, gear}, // Franken
    {53, Fine, gilt, 0xd9a128, 0xfff2b8, 0x7a4a08, gold, spears, scrolls, crown}, // Gold
    {58, Fine, ebony, 0x08060e, 0xffe3b0, 0xf0642a, iron, vortex, sparkles, vortex}, // Blackhole
    {22, Fine, carbon, 0x15171b, 0x454b56, 0xe23a3a, iron, weave, weave, target}, // Carbon fibre
    {50, Fine, ivory, 0x2c9a6e, 0xc9f5d9, 0x13603f, gold, clouds, meander, coin}, // Jade
    {66, Fine, mapleWood, 0xe8b52f, 0xa8141a, 0x13603f, gold, dragon, scales, lantern}, // ChinaDragon
    {39, Fine, steel, 0x5d6b7a, 0xaab7c4, 0x222b35, iron, rivets, knurl, gear}, // Steel
    {8, Fine, steel, 0x3a4457, 0x7fb0f0, 0xc88af0, silver, chevrons, pinstripes, diamonds}, // Titanium
    {19, Fine, ebony, 0x2a1250, 0xffe07a, 0xb46cff, silver, star, spiral, moon}, // Magic club
    {25, Fine, mapleWood, 0x16308f, 0xf2c95a, 0xffffff, gold, crown, pinstripes, shield}, // Royal Blue
    {23, Fine, ash, 0x8a5226, 0xe8b078, 0x4fb8a0, bronze, meander, knurl, coin}, // Bronze
    {45, Fine, mapleWood, 0x160b0a, 0xf03a17, 0xffc928, gold, flames, linen, sun}, // Flame
    {51, Fine, ash, 0x5e4a2e, 0xf0dfb4, 0xd8362a, iron, target, leather, skull}, // BountyHunter
    {52, Fine, ivory, 0x4f9fd8, 0xffffff, 0xc9ecff, silver, snowflake, chevrons, snowflake}, // Winter
    {59, Fine, mapleWood, 0x0b1a4a, 0x2f74f5, 0xcfe0ff, silver, gem, linen, gem}, // Sapphire
    {60, Fine, mapleWood, 0x06301f, 0x1fc878, 0xf0d27a, gold, diamonds, facets, gem}, // Emerald
    {14, Fine, ivory, 0xb81c24, 0xffffff, 0x2fb85c, gold, fir, spiral, star}, // Christmas
    {63, Fine, mapleWood, 0x3d0712, 0xf0244a, 0xffc9b0, gold, facets, leather, gem}, // Ruby
    {30, Fine, mapleWood, 0xf0e6d0, 0x1b1714, 0xc99a35, gold, spears, diamonds, crown}, // Posh
    {21, Fine, rosewood, 0x33201a, 0xcfd8e0, 0xd8302a, bronze, halberd, braid, shield}, // Halberd
    {37, Fine, mapleWood, 0x7a3606, 0xf5a31e, 0xffdc85, bronze, honeycomb, leather, gem}, // Amber
    {38, Fine, ivory, 0x1c4a33, 0xa6e88a, 0xf0e2a8, silver, vine, knots, blossom}, // Elven
    {61, Fine, ash, 0x6e3f1c, 0xffd75e, 0xf0dfb4, gold, star, leather, sun}, // TheSheriff
    {24, Fine, mapleWood, 0x5a1c8a, 0xffd23a, 0x2fc47a, gold, harlequin, zigzag, blossom}, // Jester
    {26, Fine, ash, 0x2b2622, 0xe0b04a, 0xcf7848, iron, bullet, knurl, target}, // The Gunman
    {27, Plain, mapleWood, 0x6b4226, 0xf5dcb4, 0x2b180c, bronze, paw, linen, paw}, // Bearpaw
    {28, Plain, ivory, 0xfff4f4, 0xf0386b, 0x4fd6c0, silver, spiral, rings, heart}, // Candy
    {31, Plain, ash, 0x77804a, 0x37451f, 0xc2b380, iron, blotches, blotches, star}, // Camouflage
    {44, Plain, ash, 0x281f2e, 0x8fd82f, 0xd8ff7a, iron, drips, stitches, skull}, // Zombie
    {47, Plain, ivory, 0xf2f4f7, 0xb4bdc9, 0x7ad04a, silver, pinstripes, linen, disc}, // Minimal
    {10, Plain, mapleWood, 0xf5f2ea, 0x16161a, 0x16161a, iron, zebra, zebra, {}}, // Zebra
    {62, Plain, ash, 0xb3572e, 0x24150f, 0xf0d6a8, bronze, zigzag, meander, sun}, // Potter
    {65, Plain, mapleWood, 0x5a1030, 0xf0c45a, 0xf5ead0, gold, butterfly, leather, crown}, // Majestic
    {6, Plain, mapleWood, 0x1c5078, 0xdfe9f0, 0x7fd0f0, silver, fin, teeth, fin}, // Shark
    {9, Plain, ash, 0x66735a, 0x7a1418, 0x2a1a1a, iron, blotches, bandage, skull}, // Zombie
    {3, Plain, ivory, 0xf582b4, 0xffffff, 0xc22a72, silver, heart, linen, blossom}, // Pink
    {5, Plain, ash, 0x1f2e14, 0x5a7a30, 0xa3b862, bronze, hide, hide, {}}, // Crocodile
    {12, Plain, mapleWood, 0xc81e1e, 0xffd24d, 0xffefb0, gold, lantern, linen, coin}, // New year
    {15, Plain, ivory, 0xf5f7fa, 0x1f48a8, 0x6f9ae0, silver, vine, waves, blossom}, // Porcelain
    {4, Plain, mapleWood, 0x17181d, 0x6b7384, 0xc9d0dc, iron, diamonds, linen, {}}, // Dark diamond
    {2, Plain, mapleWood, 0x7a161c, 0x24090b, 0xd8a078, silver, points, leather, {}}, // Silent red
    {1, Plain, mapleWood, 0xefe6d0, 0xb89f72, 0x6b5638, silver, butterfly, linen, {}}, // White teeth
};

// The drawings from here on share one strip: x runs from 0 at the hoist to 100 and y from -10 to
// 10, with the centre line at 0. Five teeth, each 4 high and 9 deep, fill the height of 20
// exactly.
constexpr auto serrated = "<path d='M0-10H24l9 2-9 2 9 2-9 2 9 2-9 2 9 2-9 2 9 2-9 2H0Z'/>";
// Two crosses on the same axes, the inner one in the accent. The outer upright spans 28 to 38 and
// the inner 30.5 to 35.5, which leaves a border of 2.5. Where a row gives ink and accent the same
// value, as for Denmark, the inner cross vanishes and one plain cross remains.
constexpr auto nordic = "<path d='M28-10h10v7h62v6H38v7H28V3H0V-3H28Z'/><path fill='ACCENT' d='M30.5-10h5v8.5H100v3H35.5V10h-5V1.5H0v-3H30.5Z'/>";
// Fills the corner up to x = 44 and y = 1.5, just past the centre line. The order matters:
// diagonals first, then the wide ink cross over them, then the narrow accent cross on top.
constexpr auto canton = "<path stroke='INK' stroke-width='2' d='M0-9L44 1M0 1L44-9M0-4H44'/><path d='M18-10h8V1.5h-8Z'/><path fill='ACCENT' d='M20-10h4v5.3H44v1.4H24V1.5H20V-3.3H0V-4.7H20Z'/>";
// As in the canton, later shapes cover earlier ones: the upright cross has to come after both
// pairs of diagonals to hide the point where they meet. Its accent is inset by 3 on the upright
// and by 1.2 on the long arm.
constexpr auto saltires = "<path stroke='INK' stroke-width='3.5' d='M0-10L100 10M0 10L100-10'/><path stroke='ACCENT' d='M0-10L100 10M0 10L100-10'/><path d='M43-10H57V-3H100V3H57V10H43V3H0V-3H43Z'/><path fill='ACCENT' d='M46-10h8v8.2h46v3.6H54V10H46V1.8H0V-1.8H46Z'/>";
constexpr auto corner = "<path fill='ACCENT' d='M0-10H34V5H0Z'/>";
constexpr auto spangled = "<path fill='ACCENT' d='M0-10H42V1.4H0Z'/><path stroke='INK' stroke-width='1.4' stroke-linecap='butt' stroke-dasharray='2 5' d='M3-7H41M6.5-4H38M3-1H41'/>";
// The crescent and its five square stars stay between y = -8.5 and -1, so they lie wholly within
// the upper of two bands.
constexpr auto crescentAbove = "<path d='M17-8.5C6-8.5 6-1 17-1C11-2.5 11-7 17-8.5ZM18-6h2v2h-2ZM22-8h2v2h-2ZM26-6h2v2h-2ZM20-3h2v2h-2ZM24-3h2v2h-2Z'/>";
// Nine stripes are about 2.22 each, and the block covers the first five, down to 1.1. It is
// painted in the ground to hide the ink stripes under it. The long arm of the cross, from -5.5 to
// -3.3, lines up with the third stripe.
constexpr auto greek = "<path fill='GROUND' d='M0-10H30V1.1H0Z'/><path d='M13-10h4v4.5H30v2.2H17V1.1H13V-3.3H0V-5.5H13Z'/>";
// Starts 2 beyond the strip on both sides, so at its edges, y = -10 and 10, the triangle is still
// about 7 wide and does not taper to nothing there.
constexpr auto wedge = "<path fill='ACCENT' d='M0-12L44 0 0 12Z'/>";
constexpr auto hoist = "<path fill='ACCENT' d='M0-10H24V10H0Z'/>";
// The sword lies below the centre line and the two thin strokes above it. The strokes need their
// own fill of none and a stroke colour, as they are open lines and not shapes.
constexpr auto sabre = "<path d='M16 3H74V1h2V3h9V4.5H76v2H74v-2H26Z'/><path fill='none' stroke='INK' stroke-width='.8' d='M22-3H78M32-5.5H68'/>";
// Covers the whole strip, so the row's pattern does not show. The flag has more colours than the
// three a row can hold, hence the fixed blue, white and black. The white band is 7 wide under a
// ground band of 4.5, which leaves an edge of 1.25 on both sides. The bands start at y = -11 and
// 11, outside the strip, to keep their cut ends out of sight.
constexpr auto pall = "<path fill='ACCENT' d='M0-10H100V0H0Z'/><path fill='#14286e' d='M0 0H100V10H0Z'/><g fill='none'><path stroke='#fff' stroke-width='7' d='M0-11L40 0H100M0 11L40 0'/><path stroke='GROUND' stroke-width='4.5' d='M0-11L40 0H100M0 11L40 0'/></g><path d='M0-8.5L31 0 0 8.5Z'/><path fill='#111' d='M0-6.5L24 0 0 6.5Z'/>";
// With no cy given, the ellipse sits on the centre line. It is 16 high in a strip of 20, and the
// row's emblem goes on top of it.
constexpr auto roundel = "<ellipse cx='50' rx='11' ry='8'/>";

/// In the order of their ids.
constexpr int firstFlagId = 70;
// A row's id is 70 plus its index, so the 57 rows cover 70 to 126. New flags belong at the end: a
// row inserted or removed higher up would give all later cues another country. An empty string
// fills the place of the drawing where a row has an emblem but no drawing. Read as ground, ink and
// accent, the letters g, i and a of a pattern agree with the flags: Germany's gia gives near
// black, red and yellow.
constexpr FlagRow flags[] = {
    {0xd52b2f, 0xf7f7f4, 0xf7f7f4, {"|g", serrated}}, // Bahrain
    {0xd52b2f, 0xf7f7f4, 0xf7f7f4, {"=gig"}}, // Austria
    {0x14286e, 0xf7f7f4, 0xd52b2f, {"|g", canton, star, 0xf7f7f4, 0.72}}, // Australia
    {0x74acdf, 0xf7f7f4, 0xf6b40e, {"=gig", "", sun, 0xf6b40e}}, // Argentina
    {0x1a1a1d, 0xfcd116, 0xd52b2f, {"|gia"}}, // Belgium
    {0x0f9b48, 0xfcd116, 0x14286e, {"|g", "", globe, 0xfcd116}}, // Brazil
    {0x0a966e, 0xf7f7f4, 0xd52b2f, {"=iga"}}, // Bulgaria
    {0xd52b2f, 0xf7f7f4, 0xf7f7f4, {"|giig", "", maple, 0xd52b2f}}, // Canada
    {0xd52b2f, 0xf7f7f4, 0x1a4aa8, {"=ig", corner, star, 0xf7f7f4, 0.16}}, // Chile
    {0xde2910, 0xfcd116, 0xfcd116, {"|g", "", star, 0xfcd116, 0.2}}, // China
    {0xfcd116, 0x1a4aa8, 0xd52b2f, {"=ggia"}}, // Colombia
    {0xc8102e, 0xf7f7f4, 0xf7f7f4, {"|g", nordic}}, // Denmark
    {0xd52b2f, 0xf7f7f4, 0x1a1a1d, {"=gia", "", shield, 0xc99a2e}}, // Egypt
    {0xf7f7f4, 0x0b3a8c, 0x0b3a8c, {"|g", nordic}}, // Finland
    {0x1a4aa8, 0xf7f7f4, 0xd52b2f, {"|gia"}}, // France
    {0x1a1a1d, 0xd52b2f, 0xfcd116, {"=gia"}}, // Germany
    {0x1566b8, 0xf7f7f4, 0xf7f7f4, {"=gigigigig", greek}}, // Greece
    {0xff9933, 0xf7f7f4, 0x12874a, {"=gia", "", wheel, 0x14286e}}, // India
    {0xe0202a, 0xf7f7f4, 0xf7f7f4, {"=gi"}}, // Indonesia
    {0x239f40, 0xf7f7f4, 0xd52b2f, {"=gia", "", shield, 0xd52b2f}}, // Iran
    {0x1a1a1d, 0xf7f7f4, 0xd52b2f, {"=aig", "", wheel, 0x12874a}}, // Iraq
    {0x169b62, 0xf7f7f4, 0xff883e, {"|gia"}}, // Ireland
    {0xf7f7f4, 0x1244b8, 0x1244b8, {"=gigggggig", "", hexagram, 0x1244b8}}, // Israel
    {0x12874a, 0xf7f7f4, 0xd52b2f, {"|gia"}}, // Italy
    {0xf7f7f4, 0xc8102e, 0xc8102e, {"|g", "", disc, 0xc8102e}}, // Japan
    {0x12874a, 0xf7f7f4, 0xd52b2f, {"=kig", wedge, star, 0xf7f7f4, 0.13}}, // Jordan
    {0xd52b2f, 0xf7f7f4, 0x12874a, {"=giig", "", fir, 0x12874a}}, // Lebanon
    {0xd52b2f, 0xf7f7f4, 0x14286e, {"=gigigigi", corner, moon, 0xfcd116, 0.17}}, // Malaysia
    {0x0a6847, 0xf7f7f4, 0xd52b2f, {"|gia", "", shield, 0x9a6a2a}}, // Mexico
    {0xc1272d, 0x0f8043, 0xfcd116, {"|g", "", star, 0x0f8043}}, // Morocco
    {0x21468b, 0xf7f7f4, 0xae1c28, {"=aig"}}, // Netherlands
    {0x14286e, 0xf7f7f4, 0xd52b2f, {"|g", canton, star, 0xd52b2f, 0.72}}, // New Zealand
    {0xba0c2f, 0xf7f7f4, 0x14286e, {"|g", nordic}}, // Norway
    {0x12874a, 0xf7f7f4, 0xd52b2f, {"=iag", hoist}}, // Oman
    {0x0a4a24, 0xf7f7f4, 0xf7f7f4, {"|iggg", "", moon, 0xf7f7f4, 0.62}}, // Pakistan
    {0x1a4aa8, 0xd52b2f, 0xf7f7f4, {"=gi", wedge, sun, 0xfcd116, 0.13}}, // Philippines
    {0xdc143c, 0xf7f7f4, 0xf7f7f4, {"=ig"}}, // Poland
    {0x0a6a38, 0xd52b2f, 0xfcd116, {"|ggiii", "", shield, 0xfcd116, 0.4}}, // Portugal
    {0xd52b2f, 0xf7f7f4, 0x1560d8, {"=gigig", wedge, star, 0xf7f7f4, 0.13}}, // Puerto Rico
    {0x8a1538, 0xf7f7f4, 0xf7f7f4, {"|g", serrated}}, // Qatar
    {0x14286e, 0xfcd116, 0xd52b2f, {"|gia"}}, // Romania
    {0x1a4aa8, 0xf7f7f4, 0xd52b2f, {"=iga"}}, // Russia
    {0x0a6c35, 0xf7f7f4, 0xf7f7f4, {"|g", sabre}}, // Saudi Arabia
    {0xc6363c, 0xf7f7f4, 0x0c4076, {"=gai", "", shield, 0xfcd116, 0.35}}, // Serbia
    {0xee2536, 0xf7f7f4, 0xf7f7f4, {"=gi", crescentAbove}}, // Singapore
    {0x12874a, 0xfcd116, 0xd52b2f, {"|g", pall}}, // South Africa
    {0xf7f7f4, 0xd52b2f, 0x1a4aa8, {"|g", "", swirl, 0xd52b2f}}, // South Korea
    {0xb8161c, 0xfcd116, 0xfcd116, {"=giig", "", shield, 0xb8161c, 0.3}}, // Spain
    {0x0a6aa7, 0xfcd116, 0xfcd116, {"|g", nordic}}, // Sweden
    {0xda291c, 0xf7f7f4, 0xf7f7f4, {"|g", "", cross, 0xf7f7f4}}, // Switzerland
    {0x2d2a6a, 0xf7f7f4, 0xb51931, {"=aiggia"}}, // Thailand
    {0xe70013, 0xf7f7f4, 0xf7f7f4, {"|g", roundel, moon, 0xe70013}}, // Tunisia
    {0xd80a17, 0xf7f7f4, 0xf7f7f4, {"|g", "", moon, 0xf7f7f4, 0.38}}, // Turkey
    {0x14286e, 0xf7f7f4, 0xd52b2f, {"|g", saltires}}, // United Kingdom
    {0x12874a, 0xf7f7f4, 0xd52b2f, {"=gik", hoist}}, // United Arab Emirates
    {0xb22234, 0xf7f7f4, 0x14286e, {"=gigigig", spangled}}, // USA
    {0xda251d, 0xfcd116, 0xfcd116, {"|g", "", star, 0xfcd116}}, // Vietnam
};

// clang-format on

/// Flag cues take these in turn, so that countries with the same colours still differ.
constexpr Inlay flagForearms[] = {points, spiral, spears, chevrons, butterfly, diamonds, waves, flames};
// Five crests against eight forearms: the lengths share no factor, so a pair comes back only after
// 40 rows. Row 40, Romania, is the first to repeat one, the points and rings of row 0. Changing
// either length moves the inlays of existing cues.
constexpr Inlay flagCrests[] = {rings, diamonds, zigzag, gem, braid};

// Expects an id within the flag range and does not check it; cueDesign() does that before it
// calls.
CueDesign flagDesign(int cueId)
{
    // The index picks the row and, by its remainders, the inlays. Id 123 gives 53, the United
    // Kingdom, with forearm 53 % 8 = 5, diamonds, and crest 53 % 5 = 3, gem.
    const auto index = static_cast<size_t>(cueId - firstFlagId);
    const FlagRow& row = flags[index];
    // Finish, shaft and fittings are the same for all flag cues, and the grip has no inlay. The
    // designators must keep the order in which CueDesign declares its fields, which is also the
    // order of the plain rows above. Those rows stop before the flag and leave it at its default.
    return {.id = cueId,
            .finish = Plain,
            .shaft = mapleWood,
            .ground = row.ground,
            .ink = row.ink,
            .accent = row.accent,
            .fittings = silver,
            .forearm = flagForearms[index % std::size(flagForearms)],
            .grip = {},
            .crest = flagCrests[index % std::size(flagCrests)],
            .flag = row.flag};
}

} // namespace

// Returns a design for whatever id it is given, so callers need no check of their own. An id that
// neither table knows, such as -1 or 200, gets the default cue.
CueDesign cueDesign(int cueId)
{
    // Since this test comes first, a row in designs with an id from 70 to 126 would never be
    // reached. std::ssize() is signed, which keeps the comparison with an int free of a conversion
    // to unsigned.
    if (cueId >= firstFlagId && cueId < firstFlagId + std::ssize(flags))
        return flagDesign(cueId);
    // The rows are in shop order and not sorted by id, so the search goes through them one by one.
    // If two rows had the same id, the first would win.
    const auto* design = std::ranges::find(designs, cueId, &CueDesign::id);
    // The default cue has to stay the first row, because the fallback takes it by position and not
    // by its id 0.
    return design != std::end(designs) ? *design : designs[0];
}

} // namespace brix
