#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brix {

/// The shortest decimal text that reads back to the same number.
std::string numberToText(double value);

/// None unless the whole text is one finite number.
std::optional<double> numberFromText(std::string_view text);

} // namespace brix
