/*
 * Turns a recorded match into JSON and reads it back. Both directions share the same short keys,
 * and the game, the action codes and the balls travel as words rather than numbers. Reading
 * refuses a record whose frame is broken, but fills in or drops smaller details.
 */
#include "play/match/MatchRecord.h"

namespace brix {
namespace {

std::string stringAt(const Json& object, std::string_view key)
{
    return textAt(object, key).toStdString();
}

double timeAt(const Json& object, std::string_view key)
{
    // A time that yields no number reads as 0 and does not void the record.
    return numberOf(memberOf(object, key)).value_or(0);
}

} // namespace

Json MatchRecord::toJson() const
{
    Json entries = Json::array();
    for (const auto& [at, myTurn, action, ballOn] : aclist) {
        // The key "t" has two meanings: inside "a" it is the action's code, beside it the ball on.
        const Json written = {{"t", toWord(action.t)}, {"p1", action.p1}, {"p2", action.p2}};
        entries.push_back({{"at", at}, {"mt", myTurn}, {"a", written}, {"t", toWord(ballOn)}});
    }
    return {{"type", toWord(type)},        {"matchAt", matchAt}, {"startAt", startAt}, {"endAt", endAt},
            {"meBreak", meBreak},          {"meWin", meWin},     {"pa", pa},           {"pb", pb},
            {"aclist", std::move(entries)}};
}

std::optional<MatchRecord> MatchRecord::fromJson(const Json& json)
{
    const auto type = simTypeFromWord(stringAt(json, "type"));
    const Json& entries = memberOf(json, "aclist");
    if (!type || !entries.is_array() || !memberOf(json, "pa").is_object() ||
        !memberOf(json, "pb").is_object())
        return std::nullopt;

    // Each player record was found to be an object above, so plain indexing is enough here.
    MatchRecord record{.type = *type,
                       .matchAt = textAt(json, "matchAt"),
                       .startAt = timeAt(json, "startAt"),
                       .endAt = timeAt(json, "endAt"),
                       .meBreak = boolAt(json, "meBreak"),
                       .meWin = boolAt(json, "meWin"),
                       .pa = json["pa"],
                       .pb = json["pb"]};
    for (const Json& entry : entries) {
        // An entry without an action object voids the whole record, while an unknown ball word
        // just becomes `None`.
        const Json& action = memberOf(entry, "a");
        if (!action.is_object())
            return std::nullopt;
        if (const auto code = actionCodeFromWord(stringAt(action, "t"))) {
            record.aclist.push_back({timeAt(entry, "at"),
                                     boolAt(entry, "mt"),
                                     {*code, stringAt(action, "p1"), stringAt(action, "p2")},
                                     ballColorFromWord(stringAt(entry, "t")).value_or(BallColor::None)});
        }
    }
    return record;
}

} // namespace brix
