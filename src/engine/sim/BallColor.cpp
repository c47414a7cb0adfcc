/*
 * Translates ball keys to words and back through one table that is indexed by the enum's value.
 */
#include "engine/sim/BallColor.h"

#include "engine/sim/WordTable.h"

namespace brix {
namespace {

// The words must stand in the enum's order; the assertion below compares only the counts.
constexpr std::string_view colorWords[] = {"white", "red",   "yellow", "green", "brown", "blue", "pink",
                                           "black", "solid", "strip",  "1",     "2",     "3",    "4",
                                           "5",     "6",     "7",      "8",     "9",     "any",  ""};
static_assert(std::size(colorWords) == static_cast<std::size_t>(BallColor::None) + 1);

} // namespace

std::string_view toWord(BallColor color)
{
    return colorWords[static_cast<int>(color)];
}

std::optional<BallColor> ballColorFromWord(std::string_view word)
{
    return enumFromWord<BallColor>(colorWords, word);
}

} // namespace brix
