/*
 * Reads and writes single values of a player's JSON record, which may hold anything, and turns
 * what it finds into values within known bounds. Lookups go through at and changes through put;
 * the number, list, cue and level methods are built on these two. Reading never alters the record,
 * so bad data stays in it until the same value is written.
 */
#include "profile/PlayerRecord.h"

#include <algorithm>
#include <set>

namespace brix {
namespace {

/// Far above what upgrades reach.
constexpr int highestCueLevel = 99;
/// The end of the year 9999, in milliseconds since the epoch.
constexpr double latestTime = 253'402'300'800'000;

} // namespace

std::string Field::archValueKey(int id)
{
    return 'A' + std::to_string(id);
}

std::string Field::archStageKey(int id)
{
    return archValueKey(id) + "_s";
}

std::string Field::cueKey(int id)
{
    return "cue" + std::to_string(id);
}

const Json& PlayerRecord::at(const RecordPath& path) const
{
    const Json* value = &m_record;
    for (const std::string_view key : path) {
        if (!key.empty())
            value = &memberOf(*value, key);
    }
    return *value;
}

void PlayerRecord::put(const RecordPath& path, Json value)
{
    Json* place = &m_record;
    for (const std::string_view key : path) {
        // The keys of a path are filled from the front, so the first empty one ends it.
        if (key.empty())
            break;
        if (!place->is_object())
            *place = Json::object();
        place = &(*place)[key];
    }
    *place = std::move(value);
}

int PlayerRecord::get(const RecordField& field) const
{
    const int value = intOf(at(field.path), field.atFirst);
    return value >= field.lowest && value <= field.highest ? value : field.atFirst;
}

void PlayerRecord::set(const RecordField& field, std::int64_t value)
{
    put(field.path, std::clamp(saturated(value), field.lowest, field.highest));
}

double PlayerRecord::time(const RecordPath& path) const
{
    const double time = numberOf(at(path)).value_or(0);
    return time >= 0 && time <= latestTime ? time : 0;
}

std::vector<int> PlayerRecord::ids(const RecordPath& path) const
{
    std::vector<int> ids;
    if (!at(path).is_array())
        return ids;
    std::set<int> seen;
    for (const Json& entry : at(path)) {
        // An entry that is no usable number becomes -1 and is dropped with the negative ones: [4,
        // -2, 4, 7] gives 4, 7.
        if (const int id = intOf(entry, -1); id >= 0 && seen.insert(id).second)
            ids.push_back(id);
    }
    return ids;
}

bool PlayerRecord::holds(const RecordPath& path, int id) const
{
    return std::ranges::count(ids(path), id) > 0;
}

bool PlayerRecord::addId(const RecordPath& path, int id)
{
    if (holds(path, id))
        return false;
    // ids has already dropped bad and repeated entries, so the list is stored tidied as well as
    // extended.
    std::vector<int> list = ids(path);
    list.push_back(id);
    put(path, list);
    return true;
}

void PlayerRecord::removeId(const RecordPath& path, int id)
{
    std::vector<int> list = ids(path);
    std::erase(list, id);
    put(path, list);
}

CueDef PlayerRecord::cue(int id) const
{
    const CueRow& row = ShopConfig::getCueDefine(id);
    if (!holds(Field::cues, id))
        return {id, row.alvl, row.plvl};
    // A stored level outside 1 to 99 falls back to the shop row's, not to the nearest bound: an
    // "a" of 120 reads as row.alvl.
    const std::string key = Field::cueKey(id);
    return {id, get({{key, "a"}, row.alvl, 1, highestCueLevel}),
            get({{key, "p"}, row.plvl, 1, highestCueLevel})};
}

void PlayerRecord::upgradeCue(int id, CueTrait trait)
{
    CueDef levels = cue(id);
    int& level = trait == CueTrait::Aim ? levels.a : levels.p;
    level = std::min(level + 1, highestCueLevel);

    const std::string key = Field::cueKey(id);
    put({key, "a"}, levels.a);
    put({key, "p"}, levels.p);
}

int PlayerRecord::vipLevel() const
{
    int level = 3;
    while (level > 0 && !holds(Field::vip, level))
        --level;
    return level;
}

// Requirements grow with the level, so even the largest 32-bit amount is used up in some 16,000 rounds.
int PlayerRecord::setExp(std::int64_t exp)
{
    const int levelBefore = get(Field::level);
    int level = levelBefore;
    int left = saturated(exp);
    // If two levels needed 100 and then 150, 270 experience would give both and leave 20. A
    // negative amount gains nothing, and set stores it as 0.
    while (left >= levelUpRequire(level)) {
        left -= levelUpRequire(level);
        // The sum is made in 64 bits, so the largest int stays where it is instead of overflowing.
        level = saturated(std::int64_t{level} + 1);
    }
    set(Field::level, level);
    set(Field::exp, left);
    return level - levelBefore;
}

} // namespace brix
