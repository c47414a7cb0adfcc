/*
 * Keeps the looks of all table themes in two constant tables, one for each cloth family, and finds
 * one by its id. The id is the row's index, so moving a row changes which look an id gives, and
 * the same id means different things in the two families: 3 is a faceted rail with the diamond
 * print in snooker, but a vine rail with the rose print in pool. A row may stop early, and the
 * members it leaves out take the defaults of `TableDesign`.
 */
#include "art/TableDesigns.h"

#include "art/ClothPrints.h"
#include "art/Palette.h"

#include <array>

namespace brix {
namespace {

using enum RailFinish;
using enum Sight;
using enum ClothBorder;
using Designs = std::array<TableDesign, tableThemeCount>;

// Gold, silver and bronze serve both as metal and as accent in the rows below, iron only as metal
// and pearl only as accent.
constexpr QColor gold = rgb(0xe2b04a);
constexpr QColor silver = rgb(0xb9c3cf);
constexpr QColor bronze = rgb(0xb27a45);
constexpr QColor iron = rgb(0x69717c);
constexpr QColor pearl = rgb(0xf6eed8);

// Every cloth is darker or duller than the ball of its hue, and dark enough for a white guide line.
// clang-format off
constexpr Designs snookerDesigns{{
    {rgb(0x21964f), rgb(0x6d381b), Wood,    gold,   Diamond, pearl},
    {rgb(0xb8621c), rgb(0x2c1a12), Vine,    gold,   Gem,     rgb(0xffa53a), Ornate, prints::orange,       rgb(0xffe08a)},
    {rgb(0x6d3480), rgb(0x35122f), Vine,    silver, Gem,     rgb(0xf58ac8), Line,   prints::rose,         rgb(0xffb5e2)},
    {rgb(0x1c5a8c), rgb(0x16345c), Facets,  silver, Gem,     rgb(0x8fe3ff), Ornate, prints::diamond,      rgb(0xbfefff)},
    {rgb(0x3b8f2c), rgb(0x182a4a), Lacquer, gold,   Lamp,    rgb(0xfff6d0), None,   prints::soccer,       rgb(0xffffff)},
    {rgb(0x4b525c), rgb(0x23252b), Steel,   iron,   Stud,    silver,        None,   prints::skull,        rgb(0xf0e8d4)},
    {rgb(0x66762f), rgb(0x8a5426), Wood,    bronze, Stud,    bronze,        Line,   prints::horse,        rgb(0xffedbc)},
    {rgb(0x0f4a44), rgb(0x5e1416), Scales,  gold,   Diamond, gold,          Line,   prints::dragon,       rgb(0xffe27a)},
    {rgb(0x383f7d), rgb(0x191b33), Lacquer, silver, Dot,     pearl,         None,   prints::stars,        rgb(0xffe9a8)},
    {rgb(0x1d8487), rgb(0xe4dccb), Vine,    gold,   Gem,     rgb(0xc78a2c), Line,   prints::unicorn,      rgb(0xffffff)},
    {rgb(0x561420), rgb(0x8f5f16), Scales,  gold,   Gem,     rgb(0xff7a3c), Ornate, prints::phoenix,      rgb(0xffb8b0)},
    {rgb(0x3f6573), rgb(0x66707d), Steel,   silver, Stud,    silver,        Line,   prints::swords,       rgb(0xe8f4ff)},
    {rgb(0x742150), rgb(0x17121a), Lacquer, gold,   Lamp,    rgb(0xffd470), Ornate, prints::showman,      rgb(0xffdf96)},
}};

// Row 0 stops after the accent and row 8 after the border, so their emblem is null and must be
// tested before it is called. A table with more rows than `tableThemeCount` does not compile,
// while one with fewer is filled up with designs whose colours are invalid, so the count and both
// tables have to grow together.
constexpr Designs poolDesigns{{
    {rgb(0x1a86a6), rgb(0x5f2517), Wood,      silver, Diamond, pearl},
    {rgb(0xad5c1e), rgb(0xb98a50), Wood,      gold,   Diamond, pearl,         Line,   prints::orange,       rgb(0xffe08a)},
    {rgb(0x3f8a2a), rgb(0xd9dee2), Lacquer,   iron,   Lamp,    rgb(0xffd75e), None,   prints::soccer,       rgb(0xffffff)},
    {rgb(0x7d3777), rgb(0x2b1030), Vine,      gold,   Gem,     rgb(0xf58ac8), Ornate, prints::rose,         rgb(0xffb5e2)},
    {rgb(0x235a8a), rgb(0x1b3d6b), Facets,    silver, Gem,     rgb(0x8fe3ff), Line,   prints::diamond,      rgb(0xbfefff)},
    {rgb(0x57524b), rgb(0x33241b), Wood,      iron,   Stud,    silver,        None,   prints::skullAndGuns, rgb(0xf0e8d4)},
    {rgb(0x17684a), rgb(0x1b1c20), Lacquer,   gold,   Dot,     gold,          Line,   prints::champion,     rgb(0xffd45e)},
    {rgb(0x41699c), rgb(0xeef1f4), Porcelain, silver, Dot,     rgb(0x1d449c), None,   prints::porcelain,    rgb(0xffffff)},
    {rgb(0x4c0f1b), rgb(0x2e1712), Wood,      bronze, Dot,     pearl,         Line},
    {rgb(0x94733a), rgb(0xcf9a45), Fur,       bronze, Stud,    gold,          None,   prints::leopard,      rgb(0xffd98a)},
    {rgb(0x10647f), rgb(0x0e2748), Scales,    gold,   Gem,     rgb(0x4aa8ff), Line,   prints::waves,        rgb(0xb0f4ff)},
    {rgb(0x5b9440), rgb(0xc4a06a), Wood,      silver, Dot,     rgb(0x3c5e22), None,   prints::leaves,       rgb(0xf4ffc8)},
    {rgb(0x4b3a82), rgb(0x4a2482), Facets,    silver, Gem,     rgb(0xd9a6ff), Ornate, prints::crystals,     rgb(0xe6c8ff)},
}};
// clang-format on

} // namespace

const TableDesign& tableDesign(ClothFamily family, int themeId)
{
    // Every family other than snooker reads the pool table.
    const Designs& designs = family == ClothFamily::Snooker ? snookerDesigns : poolDesigns;
    // Negative ids and those from 13 up give row 0. The range is tested before the cast, which
    // would turn -1 into a huge index. The reference points into constant data, so it stays valid
    // for the whole run.
    return themeId > 0 && themeId < tableThemeCount ? designs[static_cast<std::size_t>(themeId)] : designs[0];
}

} // namespace brix
