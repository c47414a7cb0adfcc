#pragma once

#include "catalog/Currency.h"
#include "platform/Text.h"

#include <array>

namespace brix {

/// Records know an achievement as "A" and this number.
enum ArchId {
    ACH_TRAINNING = 1,
    ACH_LEVEL = 2,
    ACH_BUY_CUE = 3,
    ACH_BUY_TABLE = 4,
    ACH_USE_CASH = 5,
    ACH_USE_COIN = 6,
    ACH_WIN_COIN = 7,
    ACH_P2PWIN_SNOOKER = 8,
    ACH_P2PLOST_SNOOKER = 9,
    ACH_POT_BALLS = 10,
    ACH_POT_POINTS = 11,
    ACH_BREAK100 = 12,
    ACH_BREAK147 = 13,
    ACH_USE_AIM = 14,
    ACH_USE_UNSNOOKER = 15,
    ACH_WITHFRIEND = 16,
    ACH_LOGIN = 17,
    ACH_POOL8_CLEARANCE = 18,
    ACH_POOL9_CLEARANCE = 19,
    ACH_P2PWIN_POOL8 = 20,
    ACH_P2PLOST_POOL8 = 21,
    ACH_P2PWIN_POOL9 = 22,
    ACH_P2PLOST_POOL9 = 23,
    ACH_POT_POOL8 = 24,
    ACH_POT_POOL9 = 25,
    ACH_HARDCORE = 26,
    ACH_INFINITY_POOL = 27,
    /// Retired: it only hands its progress over to `ACH_INFINITY_POOL`.
    ACH_INFINITY_POOL9 = 28,
    ACH_DAILY_SNOOKER_WIN = 29,
    ACH_DAILY_POOL_WIN = 30,
    ACH_OPINION_LEADER = 31,
};

/// The live achievements in the order of their list.
inline constexpr std::array ACH_IDLIST = {
    ACH_LOGIN,           ACH_OPINION_LEADER, ACH_DAILY_SNOOKER_WIN, ACH_DAILY_POOL_WIN, ACH_TRAINNING,
    ACH_LEVEL,           ACH_INFINITY_POOL,  ACH_HARDCORE,          ACH_BUY_CUE,        ACH_BUY_TABLE,
    ACH_USE_CASH,        ACH_USE_COIN,       ACH_WIN_COIN,          ACH_P2PWIN_SNOOKER, ACH_P2PLOST_SNOOKER,
    ACH_POT_BALLS,       ACH_POT_POINTS,     ACH_BREAK100,          ACH_BREAK147,       ACH_POOL8_CLEARANCE,
    ACH_POOL9_CLEARANCE, ACH_P2PWIN_POOL8,   ACH_P2PLOST_POOL8,     ACH_P2PWIN_POOL9,   ACH_P2PLOST_POOL9,
    ACH_POT_POOL8,       ACH_POT_POOL9,      ACH_WITHFRIEND,        ACH_USE_AIM,        ACH_USE_UNSNOOKER};

struct ArchStage {
    /// The progress that completes the stage.
    int need = 0;
    int reward = 0;
    Currency reward_type = Currency::Coin;
};

struct ArchRow {
    static constexpr int stageCount = 3;

    Text name;
    /// "#" stands for a stage's need.
    Text desc;
    ArchStage stages[stageCount];

    /// Stage 1 to 3. A finished achievement goes on showing its last one.
    const ArchStage& stage(int number) const;
    /// The description with that stage's need filled in.
    Text describe(int stageNumber) const;
};

const ArchRow& archDefine(ArchId id);

} // namespace brix
