/*
 * Builds complete player records for a fixed cast of twelve, computed from a small table each time
 * one is asked for. A record is a JSON template into which name, level and figures derived from
 * the level are merged. Callers pick one by a random number or by id, and the same index gives the
 * same record each time.
 */
#include "server/backend/HousePlayers.h"

#include "server/Identity.h"

#include <nlohmann/json.hpp>

#include <array>

namespace brix::server {
namespace {

using nlohmann::json;

struct HousePlayer {
    const char* name;
    const char* country;
    int level;
    int bestBreak;
};

constexpr std::array<HousePlayer, 12> housePlayers = {{
    {"Mabel", "GB", 2, 18},
    {"Tomasz", "PL", 3, 24},
    {"小林", "CN", 3, 29},
    {"Priya", "IN", 4, 33},
    {"Declan", "IE", 5, 41},
    {"Marisol", "MX", 6, 38},
    {"Kenji", "JP", 7, 52},
    {"Anouk", "BE", 8, 57},
    {"阿杰", "CN", 9, 64},
    {"Wade", "US", 10, 61},
    {"Niran", "TH", 12, 78},
    {"Ingrid", "NO", 14, 92},
}};

// Ids count from 1 and follow the table's order, so new players belong at its end; inserting one
// would give later ids to other people.
std::string idOf(std::size_t index)
{
    return std::string(housePlayerPrefix) + std::to_string(index + 1);
}

json statistics(int won, int lost)
{
    // Mabel at level 2 has 6 snooker wins and 7 losses: 42 + 28 = 70 pots and a score of 210.
    const int pots = 7 * won + 4 * lost;
    return {{"p2pwin", won}, {"p2plost", lost}, {"tp", pots}, {"score", 3 * pots}, {"bb", won / 12}};
}

json untouchedAchievements()
{
    constexpr int lastAchievement = 31;
    constexpr int retiredAchievement = 28;
    json achievements;
    for (int number = 1; number <= lastAchievement; ++number) {
        if (number == retiredAchievement)
            continue;
        achievements["A" + std::to_string(number)] = 0;
        achievements["A" + std::to_string(number) + "_s"] = 1;
    }
    return achievements;
}

/// A history that suits the level, so that the player card looks lived in.
std::string recordOf(std::size_t index)
{
    const auto& [name, country, level, bestBreak] = housePlayers[index];
    json record = json::parse(R"({
        "v": 2, "dev": "", "ads": true, "cash": 0, "aim": 0, "unsnooker": 0, "exp": 0, "cc": 0, "cues": [],
        "vip": [], "prevLogin": 0, "daily": 0, "msdID": 0, "intro": false,
        "snooker": {"ct": 0, "tables": [], "tl": 0, "bs": 0, "b100": 0, "b147": 0},
        "pool": {"ct": 0, "tables": []}})");
    record.update({{"id", idOf(index)}, {"name", name}, {"country", country}, {"level", level}});
    record.update({{"coin", 900 * level}, {"wc", 3000 * level}, {"archs", untouchedAchievements()}});
    // Merges into the template's object, so "ct", "tables" and the rest stay.
    record["snooker"].update(statistics(3 * level, 2 * level + 3));
    // Must follow the merge, which sets "bb" to wins / 12.
    record["snooker"]["bb"] = bestBreak;
    record["pool"]["8"] = statistics(5 * level, 4 * level + 1);
    record["pool"]["9"] = statistics(2 * level, 2 * level - 1);
    return record.dump();
}

} // namespace

std::string anyHouseRecord(std::uint32_t chance)
{
    // A chance of 25 gives 25 % 12 = 1, Tomasz.
    return recordOf(chance % housePlayers.size());
}

std::optional<std::string> houseRecord(std::string_view playerId)
{
    for (std::size_t index = 0; index < housePlayers.size(); ++index) {
        if (idOf(index) == playerId)
            return recordOf(index);
    }
    return std::nullopt;
}

} // namespace brix::server
