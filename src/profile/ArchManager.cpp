/*
 * Keeps the player's achievements, each as a value and a stage in the player's record. Gains pass
 * through `advance`, which stores the value and gives notice when a reward comes within reach;
 * `claimReward` then pays it and moves the stage on. `init` brings the record up to date with the
 * server's time. Bonuses wait in a queue of their own until they are taken.
 */
#include "profile/ArchManager.h"

#include "profile/DataEventManager.h"
#include "profile/GlobalDatas.h"

#include <algorithm>

namespace brix {
namespace {

constexpr auto archsKey = "archs";
constexpr double dayMs = 86'400'000;
constexpr ArchId dailyWins[] = {ACH_DAILY_SNOOKER_WIN, ACH_DAILY_POOL_WIN};

/// The first stage that needs more than `value`.
std::optional<int> stageAbove(ArchId id, int value)
{
    // Stages count from 1. The result is empty when the value meets the need of every stage.
    for (int stage = 1; stage <= ArchRow::stageCount; ++stage) {
        if (archDefine(id).stage(stage).need > value)
            return stage;
    }
    return std::nullopt;
}

} // namespace

ArchManager::ArchManager(GlobalDatas& datas, DataEventManager& events)
    : m_datas(datas)
    , m_events(events)
{}

void ArchManager::init(double serverTime)
{
    // The order matters: merging may change a value that `repairStage` then reads, and a new day
    // resets the daily wins before their stages are worked out.
    mergeRetired();
    countLoginDay(serverTime);
    for (const ArchId id : ACH_IDLIST)
        repairStage(id);
    if (!m_datas.record().has(Field::trial) && m_datas.cues().empty())
        activateBonus(Bonus::Trial);
}

int ArchManager::archValue(ArchId id) const
{
    return m_datas.record().get({{archsKey, Field::archValueKey(id)}});
}

int ArchManager::archStage(ArchId id) const
{
    return m_datas.record().get({{archsKey, Field::archStageKey(id)}, 1, 1, finishedStage});
}

bool ArchManager::isClaimable(ArchId id) const
{
    const int stage = archStage(id);
    // `finishedStage` is ruled out first, so that no need is looked up for it.
    return stage != finishedStage && archValue(id) >= archDefine(id).stage(stage).need;
}

bool ArchManager::anyArchReached() const
{
    // A daily win still at zero is enough, so this holds until both daily games are won, even with
    // nothing to claim.
    return std::ranges::any_of(dailyWins, [this](ArchId id) { return archValue(id) == 0; }) ||
           std::ranges::any_of(ACH_IDLIST, [this](ArchId id) { return isClaimable(id); });
}

void ArchManager::addArchByValue(ArchId id, int amount)
{
    // The sum is made in 64 bits so that it cannot overflow; `advance` then brings it back into
    // the range of an int.
    if (advance(id, std::int64_t{archValue(id)} + amount))
        m_datas.setDC();
}

void ArchManager::setArchByValue(ArchId id, int value)
{
    // A value may not fall, except for the login streak, which goes back to 1 after a missed day.
    if ((id == ACH_LOGIN || value >= archValue(id)) && advance(id, value))
        m_datas.setDC();
}

void ArchManager::addLevels(int count)
{
    // Levels are added one by one because `advance` announces unlocks only for a step of exactly
    // 1. Going from 9 to 11 in one step would pass over the notice for level 10.
    for (int gained = 0; gained < count; ++gained)
        advance(ACH_LEVEL, std::int64_t{archValue(ACH_LEVEL)} + 1);
    if (count > 0)
        m_datas.setDC();
}

void ArchManager::claimReward(ArchId id)
{
    const int stage = archStage(id);
    if (stage == finishedStage)
        return;
    if (isClaimable(id)) {
        // The stage moves first: paying saves, and no save may hold a reward both paid and claimable.
        const bool streakStartsOver = id == ACH_LOGIN && stage == ArchRow::stageCount;
        storeStage(id, streakStartsOver ? 1 : stage + 1);
        if (streakStartsOver)
            storeValue(id, 0);
        // `stage` still holds the stage being paid, although the record has moved on. After the
        // streak's last stage the value is back at 0, so the next day counts as 1.
        const ArchStage& claimed = archDefine(id).stage(stage);
        m_datas.addMoney(claimed.reward_type, claimed.reward);
    }
    emit m_events.achievementChanged();
    m_datas.setDC();
}

void ArchManager::activateBonus(Bonus bonus)
{
    m_bonuses.push_back(bonus);
    emit m_events.bonusChanged();
}

std::optional<Bonus> ArchManager::takeBonus()
{
    if (m_bonuses.empty())
        return std::nullopt;
    // The oldest bonus leaves first, and each is handed out once.
    const Bonus oldest = m_bonuses.front();
    m_bonuses.pop_front();
    return oldest;
}

bool ArchManager::advance(ArchId id, std::int64_t value)
{
    // Both are read before the store, as the steps below compare the old state with the new.
    const int before = archValue(id);
    const bool wasClaimable = isClaimable(id);
    // The value goes on counting after the last stage; the return value then tells the caller that
    // nothing is left to earn.
    storeValue(id, saturated(value));
    if (archStage(id) == finishedStage)
        return false;

    // Notice is given only on crossing the need, so further gains do not repeat it while the
    // reward is unclaimed.
    if (!wasClaimable && isClaimable(id)) {
        emit m_events.notice({"Achievement", "达成成就"}, archDefine(id).name);
        emit m_events.achievementChanged();
    }
    if (id == ACH_LEVEL && archValue(id) - before == 1)
        announceUnlock(archValue(id));
    if (id == ACH_LOGIN)
        followStreak();
    return true;
}

void ArchManager::announceUnlock(int level) const
{
    const auto announce = [this](const Text& message) { emit m_events.notice({"Unlock", "解锁"}, message); };
    if (level == 10 || level == 20)
        announce({"New mode unlocked!", "解锁新赛场！"});
    else if (level == 25)
        announce({"Play with friends unlocked!", "解锁与好友对战!"});
    else if (level == 50)
        announce({"Hardcore unlocked!", "解锁硬核赛场!"});
}

/// A streak's reward is on offer only on the day that earns it; the last one waits.
void ArchManager::followStreak()
{
    // Taking 1 off turns "needs more than" into "needs at least": a streak of 3 gets the first
    // stage that needs 3 or more, even if an earlier one was not claimed. Past the last need the
    // stage stays as it is.
    if (const auto stage = stageAbove(ACH_LOGIN, archValue(ACH_LOGIN) - 1))
        storeStage(ACH_LOGIN, *stage);
}

void ArchManager::mergeRetired()
{
    PlayerRecord record = m_datas.record();
    for (const auto keyOf : {Field::archValueKey, Field::archStageKey}) {
        const std::string liveKey = keyOf(ACH_INFINITY_POOL);
        const int live = record.get({{archsKey, liveKey}});
        const int retired = record.get({{archsKey, keyOf(ACH_INFINITY_POOL9)}});
        // The larger count wins, but only if the live one has begun: 5 and 8 give 8, while 0 and 8
        // stay 0.
        if (live != 0 && retired > live)
            record.put({archsKey, liveKey}, retired);
    }
}

void ArchManager::countLoginDay(double serverTime)
{
    const PlayerRecord record = m_datas.record();
    const double anchor = record.time(Field::prevLogin);
    // A record without a login starts a streak and earns the newbie bonus.
    if (!record.has(Field::prevLogin)) {
        beginDay(serverTime, 1);
        activateBonus(Bonus::Newbie);
    } else if (serverTime - anchor > 2 * dayMs) {
        beginDay(serverTime, 1);
    } else if (serverTime - anchor > dayMs) {
        // The anchor moves by exactly one day, not to the present, so the hour of the day does not
        // drift. A login 30 hours after the anchor sets it 24 hours on, and the next day counts
        // from 18 hours later. Past 48 hours the streak restarts from now, and within 24 nothing
        // changes.
        beginDay(anchor + dayMs, std::int64_t{archValue(ACH_LOGIN)} + 1);
    }
}

void ArchManager::beginDay(double anchor, std::int64_t streak)
{
    PlayerRecord record = m_datas.record();
    record.put(Field::prevLogin, anchor);
    record.set(Field::dailyGifts, 0);
    // The daily wins go back to the first stage with no wins, so they can be earned again each
    // day.
    for (const ArchId id : dailyWins) {
        storeValue(id, 0);
        storeStage(id, 1);
    }
    // The result is not needed here: the lines above have changed the record in any case, so
    // `setDC` follows regardless.
    advance(ACH_LOGIN, streak);
    m_datas.setDC();
}

void ArchManager::repairStage(ArchId id)
{
    const int value = archValue(id);
    storeValue(id, value);
    // The login stage is written back as read, since `followStreak` and `claimReward` place it.
    // For the others it follows from the value, and a value beyond every need leaves the stage
    // alone.
    storeStage(id, id == ACH_LOGIN ? archStage(id) : stageAbove(id, value).value_or(archStage(id)));
}

void ArchManager::storeValue(ArchId id, int value)
{
    m_datas.record().set({{archsKey, Field::archValueKey(id)}}, value);
}

void ArchManager::storeStage(ArchId id, int stage)
{
    m_datas.record().put({archsKey, Field::archStageKey(id)}, stage);
}

} // namespace brix
