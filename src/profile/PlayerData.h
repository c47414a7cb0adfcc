#pragma once

#include "profile/PlayerRecord.h"

#include <memory>

namespace brix {

class ArchManager;
class GlobalDatas;
class Moth;
struct IMatchResult;

/// A player's career figures.
enum class Stat {
    snooker_win,
    snooker_lost,
    snooker_pot,
    /// The points of the player's own shots; fouls count against it.
    snooker_score,
    snooker_b100,
    snooker_b147,
    snooker_bestbreak,
    pool8_win,
    pool8_lost,
    pool8_clearance,
    pool8_pot,
    pool8_score,
    pool9_win,
    pool9_lost,
    pool9_clearance,
    pool9_pot,
    pool9_score,
    coinWon,
};

/// The figures that every game keeps, for code that serves more than one.
struct GameStats {
    Stat win;
    Stat lost;
    Stat pot;
    Stat score;
    /// In snooker, the 147s.
    Stat clearance;
};

GameStats statsOf(SimType game);

/// What an online match brought one player.
struct MatchReward {
    int coin = 0;
    int score = 0;
    bool levelUp = false;
    bool clearance = false;
};

/// A handle on one player's record, cheap to copy: every copy reads and changes the same record.
class PlayerData {
public:
    /// The view of the live record, which `Profile::me` gives. It must not outlive its profile.
    PlayerData(GlobalDatas& datas, ArchManager& archs);

    /// A view that owns `dat`, migrated if it is old. Anything but an object gives a placeholder player.
    static PlayerData fromObject(Json dat, Moth& moth);
    /// From the Base64 of a record's JSON text; none when that is not an object.
    static std::optional<PlayerData> fromBase64(const QString& text, Moth& moth);

    const Json& dat() const { return json(); }
    QString toBase64() const;

    /// The view of the live record: the only one that pays coins and moves achievements. A copy of the
    /// player's record, from a peer or a replay, is somebody else.
    bool isMe() const { return m_datas != nullptr; }

    QString id() const { return textAt(dat(), "id"); }
    QString name() const { return textAt(dat(), "name"); }
    QString country() const { return textAt(dat(), "country", "US"); }
    int level() const { return record().get(Field::level); }
    int exp() const { return record().get(Field::exp); }
    bool isVip() const { return !record().ids(Field::vip).empty(); }
    /// The cue in use with its levels, as they are now.
    CueDef cue() const { return record().cue(record().get(Field::cueInUse)); }
    /// The table theme in use for that game.
    int table(SimType game) const { return record().get(Field::themeInUse(familyOf(game))); }
    /// The factor on all score earned: 1, or 2 to 4 for a VIP.
    int scoreEarningBase() const { return 1 + record().vipLevel(); }

    int get(Stat stat) const;
    void set(Stat stat, int value);
    void add(Stat stat, int amount = 1);
    int coinWon() const { return get(Stat::coinWon); }

    MatchReward onMatchWin(const IMatchResult& result);
    MatchReward onMatchLost(const IMatchResult& result);

    /// Both are handles on the very same record.
    bool operator==(const PlayerData&) const = default;

private:
    explicit PlayerData(Json dat);

    Json& json() const;
    PlayerRecord record() const { return PlayerRecord(json()); }
    void payWinnings(const IMatchResult& result, int coins);
    /// Ends a settlement, and says whether the level rose.
    bool earnScore(SimType game, int score);

    std::shared_ptr<Json> m_ownRecord;
    GlobalDatas* m_datas = nullptr;
    ArchManager* m_archs = nullptr;
};

} // namespace brix
