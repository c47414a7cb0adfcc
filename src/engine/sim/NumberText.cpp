#include "engine/sim/NumberText.h"

#include <charconv>
#include <cmath>

namespace brix {

std::string numberToText(double value)
{
    char text[32];
    // A negative zero is written as the zero it equals.
    return {text, std::to_chars(std::begin(text), std::end(text), value == 0 ? 0.0 : value).ptr};
}

std::optional<double> numberFromText(std::string_view text)
{
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace brix
