/*
 * Turns an action into text of the form word:p1:p2 and reads its parts back; the parameters stay
 * text until `numbers` is asked for them.
 */
#include "engine/sim/SimAction.h"

#include "engine/sim/NumberText.h"
#include "engine/sim/WordTable.h"

namespace brix {
namespace {

// Indexed by the value of `Code`, so the order must match the enum's.
constexpr std::string_view codeWords[] = {"cp", "pb", "sk", "pd", "cw", "cs", "aj", "tr"};

} // namespace

SimAction SimAction::withNumbers(Code code, double first, double second)
{
    return {code, numberToText(first), numberToText(second)};
}

// One unreadable parameter voids both.
std::optional<Vec2> SimAction::numbers() const
{
    const auto first = numberFromText(p1);
    const auto second = numberFromText(p2);
    if (!first || !second)
        return std::nullopt;
    return Vec2{*first, *second};
}

std::string SimAction::toString() const
{
    // Code 0 with 12.5 and -3 gives `cp:12.5:-3`.
    return std::string{toWord(t)} + ':' + p1 + ':' + p2;
}

std::string_view toWord(SimAction::Code code)
{
    return codeWords[static_cast<int>(code)];
}

std::optional<SimAction::Code> actionCodeFromWord(std::string_view word)
{
    return enumFromWord<SimAction::Code>(codeWords, word);
}

} // namespace brix
