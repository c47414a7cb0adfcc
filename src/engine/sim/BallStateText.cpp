/*
 * Writes the balls of a table as two JSON arrays and reads such arrays back. The readers share
 * readArray, which hands each element to a function for one entry and gives up on the whole text
 * at the first bad one. A caller therefore gets either a complete list or none.
 */
#include "engine/sim/BallStateText.h"

#include "engine/sim/BallBase.h"
#include "engine/sim/NumberText.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace brix {
namespace {

using nlohmann::json;

std::optional<int> toIndex(std::optional<double> number)
{
    // The range is tested before the cast, which is undefined for a value that does not fit. NaN
    // fails too, as it differs from its own floor.
    if (!number || *number < 0 || *number > std::numeric_limits<int>::max() || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<int> readIndex(const json& entry)
{
    return entry.is_number() ? toIndex(entry.get<double>()) : std::nullopt;
}

std::optional<BallPosition> readPosition(const json& entry)
{
    if (!entry.is_string())
        return std::nullopt;
    const std::string_view text = entry.get_ref<const std::string&>();
    const std::size_t first = text.find(',');
    const std::size_t last = text.rfind(',');
    // Equal when there is one comma, and also when there is none, as both searches then return
    // npos.
    if (first == last)
        return std::nullopt;
    const auto index = toIndex(numberFromText(text.substr(0, first)));
    const auto x = numberFromText(text.substr(first + 1, last - first - 1));
    const auto y = numberFromText(text.substr(last + 1));
    if (!index || !x || !y || !playingArea.contains(toPixels({*x, *y})))
        return std::nullopt;
    return BallPosition{*index, {*x, *y}};
}

template <typename Entry>
std::optional<std::vector<Entry>> readArray(std::string_view text, std::optional<Entry> (*read)(const json&))
{
    // With exceptions turned off, bad JSON yields a discarded value, which is not an array.
    const json array = json::parse(text, nullptr, false);
    if (!array.is_array())
        return std::nullopt;
    std::vector<Entry> entries;
    for (const json& element : array) {
        const std::optional<Entry> entry = read(element);
        if (!entry)
            return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

} // namespace

std::string writeActiveBalls(std::span<BallBase* const> balls)
{
    // Starting from an explicit array makes an empty table "[]" and not "null".
    json entries = json::array();
    for (const BallBase* ball : balls) {
        const auto [x, y] = ball->body().position;
        if (ball->active())
            entries.push_back(std::to_string(ball->index()) + ',' + numberToText(x) + ',' + numberToText(y));
    }
    return entries.dump();
}

std::string writePottedBalls(std::span<BallBase* const> balls)
{
    json entries = json::array();
    for (const BallBase* ball : balls)
        entries.push_back(ball->index());
    return entries.dump();
}

std::optional<std::vector<BallPosition>> readActiveBalls(std::string_view text)
{
    return readArray(text, readPosition);
}

std::optional<std::vector<int>> readPottedBalls(std::string_view text)
{
    return readArray(text, readIndex);
}

} // namespace brix
