#pragma once

#include "catalog/Achievements.h"

#include <deque>
#include <optional>

namespace brix {

class DataEventManager;
class GlobalDatas;

/// A gift that waits to be opened.
enum class Bonus { Newbie, Trial, Secret, Video };

/// The local player's achievements, login streak and waiting gifts.
class ArchManager {
public:
    /// The stage of an achievement whose three rewards have all been claimed.
    static constexpr int finishedStage = ArchRow::stageCount + 1;

    ArchManager(GlobalDatas& datas, DataEventManager& events);

    /// Once per login, on the freshly loaded record: counts the day, repairs the stages and queues gifts.
    void init(double serverTime);

    int archValue(ArchId id) const;
    /// The stage being worked on, 1 to 3, or `finishedStage`.
    int archStage(ArchId id) const;
    /// The present stage's need is met and its reward not yet claimed.
    bool isClaimable(ArchId id) const;
    /// Whether the achievements' button wears its badge.
    bool anyArchReached() const;

    void addArchByValue(ArchId id, int amount);
    /// Only the login streak can be lowered.
    void setArchByValue(ArchId id, int value);
    /// Counts the levels one by one, so that no unlock is jumped over, and saves once.
    void addLevels(int count);
    void claimReward(ArchId id);

    /// Oldest first. The queue is not saved.
    const std::deque<Bonus>& bounsList() const { return m_bonuses; }
    void activateBonus(Bonus bonus);
    /// Takes the oldest gift out of the queue.
    std::optional<Bonus> takeBonus();

private:
    /// Stores the value and announces what it reaches. False for a finished achievement, which is not
    /// worth a save.
    bool advance(ArchId id, std::int64_t value);
    void announceUnlock(int level) const;
    void followStreak();
    void mergeRetired();
    void countLoginDay(double serverTime);
    void beginDay(double anchor, std::int64_t streak);
    void repairStage(ArchId id);
    void storeValue(ArchId id, int value);
    void storeStage(ArchId id, int stage);

    GlobalDatas& m_datas;
    DataEventManager& m_events;
    std::deque<Bonus> m_bonuses;
};

} // namespace brix
