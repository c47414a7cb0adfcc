/*
 * Turns a version-1 record into a version-2 one by laying old values over a complete set of
 * defaults. Tables of moves say which old key goes to which place; one table serves both games,
 * and one more is applied for each game the record shows signs of. Cue levels, VIP levels and
 * achievements need more than a move and have functions of their own. `migrate` runs these after
 * the common moves, because they read the carried cues and may override the carried advert
 * setting.
 */
#include "profile/Migration.h"

#include "profile/PlayerRecord.h"

#include <span>

namespace brix {
namespace {

/// A version-1 key and the place of its value today.
struct Move {
    std::string_view from;
    RecordPath to;
};

/// Where two moves have one target, the later one wins.
constexpr Move commonMoves[] = {
    {"name", {"name"}},
    {"id", {"id"}},
    {"country", {"country"}},
    {"device", {"dev"}},
    {"ads", {"ads"}},
    {"exp", {"exp"}},
    {"level", {"level"}},
    {"aim", {"aim"}},
    {"unsnooker", {"unsnooker"}},
    {"currentCue", {"cc"}},
    {"cues", {"cues"}},
    {"wincoin", {"wc"}},
    {"diamond", {"cash"}},
    {"gold", {"coin"}},
    {"coin", {"coin"}},
    {"cash", {"cash"}},
    {"prevLogin", {"prevLogin"}},
};

// "exp" is also in the common moves, so a pool record with 500 gets 500 as its experience and 500
// as its eight-ball score. Nothing here fills "9", so the nine-ball figures start at 0.
constexpr Move poolMoves[] = {
    {"currentTable", {"pool", "ct"}},    {"tables", {"pool", "tables"}},
    {"totalpot", {"pool", "8", "tp"}},   {"bestBreak", {"pool", "8", "bb"}},
    {"p2pwin", {"pool", "8", "p2pwin"}}, {"p2plost", {"pool", "8", "p2plost"}},
    {"exp", {"pool", "8", "score"}},
};

// Keys such as "tables" and "bestBreak" also occur in the pool moves with other targets, so each
// list is applied only to a record of its own game.
constexpr Move snookerMoves[] = {
    {"currentTable", {"snooker", "ct"}},  {"tables", {"snooker", "tables"}},
    {"trainingLevel", {"snooker", "tl"}}, {"bestBreak", {"snooker", "bb"}},
    {"bestScore", {"snooker", "bs"}},     {"numBreak100", {"snooker", "b100"}},
    {"numBreak147", {"snooker", "b147"}}, {"p2pwin", {"snooker", "p2pwin"}},
    {"p2plost", {"snooker", "p2plost"}},  {"totalpot", {"snooker", "tp"}},
    {"totalscore", {"snooker", "score"}},
};

/// Today's ids of the achievements that the pool game numbered "A1" to "A12".
constexpr ArchId ID_MATCH[] = {ACH_USE_CASH, ACH_BUY_CUE,       ACH_BUY_TABLE,     ACH_USE_COIN,
                               ACH_WIN_COIN, ACH_P2PWIN_POOL8,  ACH_P2PLOST_POOL8, ACH_POT_POOL8,
                               ACH_USE_AIM,  ACH_USE_UNSNOOKER, ACH_LOGIN,         ACH_POOL8_CLEARANCE};

/// The keys of VIP levels 1 to 3.
constexpr std::string_view vipKeys[] = {"vip", "vip1", "vip2"};

// Each place that a move may leave unfilled needs its default here, except that "prevLogin",
// "name", "id" and "country" stay absent unless the old record has them.
Json newRecord(const QString& deviceId)
{
    const auto zeros = [](std::initializer_list<const char*> keys) {
        Json object = Json::object();
        for (const char* key : keys)
            object[key] = 0;
        return object;
    };
    Json record = zeros({"coin", "cash", "aim", "unsnooker", "exp", "wc", "cc"});
    record["v"] = PlayerRecord::version;
    record["dev"] = deviceId;
    record["ads"] = true;
    record["level"] = 1;
    record["snooker"] = zeros({"ct", "tl", "bb", "bs", "b100", "b147", "p2pwin", "p2plost", "tp", "score"});
    record["pool"] = zeros({"ct"});
    record["pool"]["8"] = record["pool"]["9"] = zeros({"tp", "bb", "p2pwin", "p2plost", "score"});
    record["cues"] = record["vip"] = record["snooker"]["tables"] = record["pool"]["tables"] = Json::array();
    return record;
}

void carry(const Json& old, std::span<const Move> moves, PlayerRecord& record)
{
    for (const auto& [from, to] : moves) {
        // A missing value leaves the default standing. The moves run in table order: with "gold"
        // 500 and "coin" 80, the record ends with 80 coins.
        if (const Json& value = memberOf(old, from); !value.is_null())
            record.put(to, value);
    }
}

void carryCueLevels(const Json& old, PlayerRecord& record)
{
    // Reads the ids from the new record, so the cues must have been carried already. An owned cue
    // without stored levels starts with those of the shop's catalogue.
    for (const int id : record.ids(Field::cues)) {
        const std::string key = Field::cueKey(id);
        const Json& levels = memberOf(old, key);
        const CueRow& row = ShopConfig::getCueDefine(id);
        record.put({key}, levels.is_null() ? Json{{"a", row.alvl}, {"p", row.plvl}} : levels);
    }
}

void carryVipLevels(const Json& old, PlayerRecord& record)
{
    int level = 0;
    for (const std::string_view key : vipKeys) {
        ++level;
        // The key's position gives the level, so "vip2" adds level 3. Any level held turns the
        // adverts off, whatever "ads" said.
        if (textAt(old, key) == "yes") {
            record.addId(Field::vip, level);
            record.put({"ads"}, false);
        }
    }
}

/// Takes each achievement out of `old`, so that a renumbered one is not carried again under its old id.
Json takeAchievements(Json& old, bool isPoolRecord)
{
    Json archs = Json::object();
    const auto take = [&](int oldId, ArchId id) {
        Json value = std::exchange(old[Field::archValueKey(oldId)], nullptr);
        if (value.is_null())
            return false;
        archs[Field::archValueKey(id)] = std::move(value);
        // Only the value decides whether an achievement exists; a missing stage counts as the
        // first.
        archs[Field::archStageKey(id)] = intAt(old, Field::archStageKey(oldId), 1);
        return true;
    };

    // The renumbered ones go first: the value under old id 1 moves to `ACH_USE_CASH` and is
    // emptied in `old`, so the pass below cannot take it again for today's id 1.
    if (isPoolRecord) {
        int oldId = 0;
        for (const ArchId id : ID_MATCH)
            take(++oldId, id);
    }
    for (const ArchId id : ACH_IDLIST) {
        // Keeps what the first pass has filled, carries the rest under an unchanged id, and starts
        // what is still absent at value 0 and stage 1.
        if (!archs.contains(Field::archValueKey(id)) && !take(id, id)) {
            archs[Field::archValueKey(id)] = 0;
            archs[Field::archStageKey(id)] = 1;
        }
    }
    return archs;
}

} // namespace

// `old` is taken by value because `takeAchievements` empties parts of it.
Json migrate(Json old, const QString& deviceId)
{
    if (!old.is_object())
        old = Json::object();
    // Each game is known by its name for the dearer currency.
    const bool isPoolRecord = !memberOf(old, "diamond").is_null();
    // Presence is what counts, so a balance of 0 still marks the game.
    const bool isSnookerRecord = !memberOf(old, "cash").is_null();

    Json migrated = newRecord(deviceId);
    PlayerRecord record(migrated);
    carry(old, commonMoves, record);
    if (isPoolRecord)
        carry(old, poolMoves, record);
    if (isSnookerRecord)
        carry(old, snookerMoves, record);
    carryCueLevels(old, record);
    carryVipLevels(old, record);
    record.put({"archs"}, takeAchievements(old, isPoolRecord));
    return migrated;
}

} // namespace brix
