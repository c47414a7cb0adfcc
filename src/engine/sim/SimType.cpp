/*
 * Converts between the games and their names.
 */
#include "engine/sim/SimType.h"

#include "engine/sim/WordTable.h"

namespace brix {
namespace {

// Indexed by enumerator in both directions, so the order must match `SimType`.
constexpr std::string_view typeWords[] = {"snooker", "pool8", "pool9"};

} // namespace

std::string_view toWord(SimType type)
{
    return typeWords[static_cast<int>(type)];
}

std::optional<SimType> simTypeFromWord(std::string_view word)
{
    return enumFromWord<SimType>(typeWords, word);
}

} // namespace brix
