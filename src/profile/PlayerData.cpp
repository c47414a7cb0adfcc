/*
 * Gives one interface to a player's record, whether it is the local player's live one or a copy
 * received as JSON, and settles online matches on it. The two constructors decide which: a live
 * view reaches the record through `GlobalDatas`, while any other shares ownership of its own JSON.
 * Statistics go through one table that ties a `Stat` to its place in the record and to the
 * achievement that follows it. A settlement adds the win or loss, pays a winner's coins, and ends
 * in `earnScore`, which raises the experience and asks for the save of a live record.
 */
#include "profile/PlayerData.h"

#include "profile/ArchManager.h"
#include "profile/GlobalDatas.h"
#include "profile/IMatchResult.h"
#include "profile/Migration.h"
#include "sdk/Base64Util.h"
#include "sdk/Moth.h"

#include <cmath>

namespace brix {
namespace {

constexpr auto placeholderName = "error";

struct StatRow {
    // Also sets the lowest value allowed: the snooker score has the smallest `int`, since fouls
    // can take it below zero. In the pool rows, "bb" holds the clearances.
    RecordField field;
    /// The achievement that follows the local player's figure.
    std::optional<ArchId> arch;
};

/// In the order of `Stat`.
constexpr StatRow statRows[] = {
    {{{"snooker", "p2pwin"}}, ACH_P2PWIN_SNOOKER},
    {{{"snooker", "p2plost"}}, ACH_P2PLOST_SNOOKER},
    {{{"snooker", "tp"}}, ACH_POT_BALLS},
    {{.path = {"snooker", "score"}, .lowest = std::numeric_limits<int>::min()}, ACH_POT_POINTS},
    {{{"snooker", "b100"}}, ACH_BREAK100},
    {{{"snooker", "b147"}}, ACH_BREAK147},
    {Field::bestBreak, std::nullopt},
    {{{"pool", "8", "p2pwin"}}, ACH_P2PWIN_POOL8},
    {{{"pool", "8", "p2plost"}}, ACH_P2PLOST_POOL8},
    {{{"pool", "8", "bb"}}, ACH_POOL8_CLEARANCE},
    {{{"pool", "8", "tp"}}, ACH_POT_POOL8},
    {{{"pool", "8", "score"}}, std::nullopt},
    {{{"pool", "9", "p2pwin"}}, ACH_P2PWIN_POOL9},
    {{{"pool", "9", "p2plost"}}, ACH_P2PLOST_POOL9},
    {{{"pool", "9", "bb"}}, ACH_POOL9_CLEARANCE},
    {{{"pool", "9", "tp"}}, ACH_POT_POOL9},
    {{{"pool", "9", "score"}}, std::nullopt},
    {{{"wc"}}, ACH_WIN_COIN},
};
// Catches a `Stat` added without its row, as long as `coinWon` stays last. It cannot catch rows in
// the wrong order.
static_assert(std::size(statRows) == static_cast<int>(Stat::coinWon) + 1);

/// What a game pays, as factors on the entry fee and on the base score.
struct Payout {
    double coins;
    double winnerScore;
    double loserScore;
    ArchId dailyWins;
};

/// In the order of `SimType`.
constexpr Payout payouts[] = {
    {1.8, 3, 0.6, ACH_DAILY_SNOOKER_WIN},
    {1.6, 2, 0.3, ACH_DAILY_POOL_WIN},
    {1.4, 1, 0.3, ACH_DAILY_POOL_WIN},
};

const Payout& payoutOf(SimType game)
{
    return payouts[static_cast<int>(game)];
}

double featBonus(const IMatchResult& result)
{
    // The factors do not add up: a 147 gives 2.5 alone, even when `break100` is set too.
    return result.break147 ? 2.5 : result.break100 || result.clearance ? 1.3 : 1;
}

void fillIn(Json& record, const char* key, const Json& value)
{
    if (memberOf(record, key).is_null())
        record[key] = value;
}

} // namespace

GameStats statsOf(SimType game)
{
    using enum Stat;
    // Listed by name in the order of `GameStats`, which differs from the enum's: there, the pool
    // clearances come before the pots.
    constexpr GameStats statsByGame[] = {
        {snooker_win, snooker_lost, snooker_pot, snooker_score, snooker_b147},
        {pool8_win, pool8_lost, pool8_pot, pool8_score, pool8_clearance},
        {pool9_win, pool9_lost, pool9_pot, pool9_score, pool9_clearance},
    };
    return statsByGame[static_cast<int>(game)];
}

PlayerData::PlayerData(GlobalDatas& datas, ArchManager& archs)
    : m_datas(&datas)
    , m_archs(&archs)
{}

PlayerData::PlayerData(Json dat)
    : m_ownRecord(std::make_shared<Json>(std::move(dat)))
{}

PlayerData PlayerData::fromObject(Json dat, Moth& moth)
{
    // The placeholder has no "v", so it passes through `migrate` as well and comes out as a full
    // record.
    if (!dat.is_object())
        dat = {{"id", moth.native().macAddress()}, {"name", placeholderName}};
    if (memberOf(dat, "v").is_null())
        dat = migrate(std::move(dat), moth.native().macAddress());
    // A migrated record may still lack a country, as `migrate` has no default for it.
    fillIn(dat, "country", "US");
    fillIn(dat, "cc", 0);
    return PlayerData(std::move(dat));
}

std::optional<PlayerData> PlayerData::fromBase64(const QString& text, Moth& moth)
{
    Json dat = parseJson(Base64Util::decodeBytes(text));
    return dat.is_object() ? std::optional(fromObject(std::move(dat), moth)) : std::nullopt;
}

QString PlayerData::toBase64() const
{
    return Base64Util::encodeBytes(toJsonText(dat()));
}

int PlayerData::get(Stat stat) const
{
    return record().get(statRows[static_cast<int>(stat)].field);
}

void PlayerData::set(Stat stat, int value)
{
    const auto& [field, arch] = statRows[static_cast<int>(stat)];
    record().set(field, value);
    // The record is changed first, then the achievement. No save is requested here; after a match,
    // `earnScore` does that.
    if (isMe() && arch)
        m_archs->setArchByValue(*arch, value);
}

void PlayerData::add(Stat stat, int amount)
{
    set(stat, saturated(std::int64_t{get(stat)} + amount));
}

MatchReward PlayerData::onMatchWin(const IMatchResult& result)
{
    const PvpRules rules = rulesOf(result.pvpMode);
    const Payout& payout = payoutOf(result.gameType);
    // Only the live view gets the bonus. With a fee of 33 at nine-ball, 46.2 is cut to 46, and a
    // clearance makes 59.8, paid as 59; cutting only at the end would give 60.
    const double bonus = isMe() ? featBonus(result) : 1;
    // Coins lose their fraction at every step; the score is rounded only at the end.
    const auto coins = static_cast<int>(std::trunc(rules.matchCost * payout.coins) * bonus);
    // A level-1 VIP (base 2) winning at snooker with a multiplier of 5 earns 2 * 5 * 3 = 30, or 75
    // with a 147.
    const int score = qRound(scoreEarningBase() * rules.scoreMultiplier * payout.winnerScore * bonus);

    add(statsOf(result.gameType).win);
    payWinnings(result, coins);
    add(Stat::coinWon, coins);
    const bool levelUp = earnScore(result.gameType, score);
    return {coins, score, levelUp, result.break147 || result.clearance};
}

MatchReward PlayerData::onMatchLost(const IMatchResult& result)
{
    const int base = scoreEarningBase() * rulesOf(result.pvpMode).scoreMultiplier;
    // A loser gets at least 1: a base of 1 at pool gives 0.3, which rounds to 0. No coins are
    // paid.
    const int score = std::max(1, qRound(base * payoutOf(result.gameType).loserScore));

    add(statsOf(result.gameType).lost);
    return {.score = score, .levelUp = earnScore(result.gameType, score)};
}

Json& PlayerData::json() const
{
    // The live record is looked up at each call, so a handle made before loading follows
    // `GlobalDatas` from the placeholder to the loaded record.
    return isMe() ? m_datas->rData() : *m_ownRecord;
}

void PlayerData::payWinnings(const IMatchResult& result, int coins)
{
    if (!isMe()) {
        // Another player's coins change only in this copy, with no event, achievement or save.
        record().add(Field::coin, coins);
        return;
    }
    m_datas->addCoin(coins);
    if (result.pvpMode == PvpMode::Hardcore)
        m_archs->addArchByValue(ACH_HARDCORE, 1);
    m_archs->addArchByValue(payoutOf(result.gameType).dailyWins, 1);
}

bool PlayerData::earnScore(SimType game, int score)
{
    if (game != SimType::Snooker) // Snooker's figure counts the points of the shots instead.
        add(statsOf(game).score, score);
    // Summed in 64 bits, so that adding to a very large experience cannot overflow an `int`.
    const bool levelUp = record().setExp(std::int64_t{exp()} + score) > 0;
    if (isMe()) {
        if (levelUp)
            m_archs->setArchByValue(ACH_LEVEL, level());
        m_datas->setDC();
    }
    return levelUp;
}

} // namespace brix
