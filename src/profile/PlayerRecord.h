#pragma once

#include "catalog/Achievements.h"
#include "catalog/Progression.h"
#include "catalog/ShopConfig.h"
#include "engine/sim/CueDef.h"
#include "platform/Json.h"

#include <limits>
#include <vector>

namespace brix {

/// Where a value lies in a record: a top-level key and up to two more below it.
using RecordPath = std::array<std::string_view, 3>;

/// A whole number in a record. One that is missing or out of range reads as a new record's.
struct RecordField {
    RecordPath path;
    int atFirst = 0;
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();
};

namespace Field {

inline constexpr RecordField coin{{"coin"}};
inline constexpr RecordField cash{{"cash"}};
inline constexpr RecordField aim{{"aim"}};
inline constexpr RecordField unsnooker{{"unsnooker"}};
inline constexpr RecordField level{.path = {"level"}, .atFirst = 1, .lowest = 1};
inline constexpr RecordField exp{{"exp"}};
inline constexpr RecordField cueInUse{.path = {"cc"}, .highest = ShopConfig::cueCount};
inline constexpr RecordField dailyGifts{{"daily"}};
inline constexpr RecordField messageID{{"msdID"}};
inline constexpr RecordField trainingLevel{{"snooker", "tl"}};
inline constexpr RecordField bestBreak{{"snooker", "bb"}};

inline constexpr RecordPath cues{"cues"};
inline constexpr RecordPath vip{"vip"};
inline constexpr RecordPath prevLogin{"prevLogin"};
inline constexpr RecordPath superme{"superme"};
inline constexpr RecordPath trial{"trial"};

constexpr std::string_view familyKey(TableFamily family)
{
    return family == TableFamily::Snooker ? "snooker" : "pool";
}

constexpr RecordField themeInUse(TableFamily family)
{
    return {.path = {familyKey(family), "ct"}, .highest = ShopConfig::themeCount};
}

constexpr RecordPath themes(TableFamily family)
{
    return {familyKey(family), "tables"};
}

/// The keys of an achievement's progress and stage: "A7" and "A7_s".
std::string archValueKey(int id);
std::string archStageKey(int id);
/// The key of a cue's upgraded levels: "cue54".
std::string cueKey(int id);

} // namespace Field

/// Typed access to a player record that lives elsewhere. Records come from peers, files and the back end,
/// so nothing in one is taken on trust; keys that are not asked for are left as they are.
class PlayerRecord {
public:
    static constexpr int version = 2;

    explicit PlayerRecord(Json& record)
        : m_record(record)
    {}

    /// Null when there is nothing at `path`.
    const Json& at(const RecordPath& path) const;
    bool has(const RecordPath& path) const { return !at(path).is_null(); }
    /// Makes the objects on the way, in place of anything else that is there.
    void put(const RecordPath& path, Json value);

    int get(const RecordField& field) const;
    /// Holds the value within the field's range.
    void set(const RecordField& field, std::int64_t value);
    void add(const RecordField& field, int amount) { set(field, std::int64_t{get(field)} + amount); }

    /// Milliseconds since the epoch; 0 for anything that is not a date.
    double time(const RecordPath& path) const;

    /// A list of ids in its order, each once.
    std::vector<int> ids(const RecordPath& path) const;
    bool holds(const RecordPath& path, int id) const;
    /// Appends the id, and says so, unless the list holds it.
    bool addId(const RecordPath& path, int id);
    void removeId(const RecordPath& path, int id);

    /// The upgraded levels of an owned cue, else those of its shop row.
    CueDef cue(int id) const;
    void upgradeCue(int id, CueTrait trait);

    /// The highest VIP level held, 1 to 3, or 0.
    int vipLevel() const;

    /// Stores the experience after carrying what it can into levels, and gives the levels gained.
    int setExp(std::int64_t exp);

private:
    Json& m_record;
};

} // namespace brix
