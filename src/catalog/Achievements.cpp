/*
 * Keeps the fixed table of achievements and answers questions about one row: which stage applies
 * and how its description reads. archDefine turns an id into a row, and the row's stage and
 * describe work from a stage number that starts at 1. Rows are found by position alone, so the
 * table's order has to follow ArchId, not the display order in ACH_IDLIST.
 */
#include "catalog/Achievements.h"

#include <algorithm>

namespace brix {

// Returns a reference into this row, so it is valid only as long as the row is. Rows from
// archDefine last for the rest of the program.
const ArchStage& ArchRow::stage(int number) const
{
    // Clamped before the shift to a zero-based index: 0 gives the first stage and 4 the third, so
    // a number past the end stays on the last stage.
    return stages[std::clamp(number, 1, stageCount) - 1];
}

// Goes through stage(), so the number is clamped here too. For the first row, stage 2 needs 9 and
// yields "Finish training courses: 9".
Text ArchRow::describe(int stageNumber) const
{
    const QString need = QString::number(stage(stageNumber).need);
    // QString(...) makes a temporary for replace to change, so the row's own text keeps its '#'
    // for the next call. Every '#' in a description is replaced.
    return {QString(desc.en).replace('#', need), QString(desc.zh).replace('#', need)};
}

// The id must be one of the enumerators: it becomes an index directly, without the clamping that
// stage() does.
const ArchRow& archDefine(ArchId id)
{
    using enum Currency;
    // Built on the first call and shared from then on. Each stage reads need, reward, currency:
    // {100, 30, Coin} would pay 30 coins at a progress of 100. Needs rise from stage to stage, but
    // rewards can drop in number where the currency changes, as from 50000 coins to 30 cash for
    // levels. A new row belongs at the end, together with the next ArchId.
    static const ArchRow rowsById[] = {
        {{"Training", "训练课程"},
         {"Finish training courses: #", "完成训练课程：#"},
         {{5, 500, Coin}, {9, 1000, Coin}, {12, 3000, Coin}}},
        {{"Level up", "升级啦"},
         {"Level up to #", "等级达到 #"},
         {{15, 5000, Coin}, {50, 50000, Coin}, {100, 30, Cash}}},
        {{"Cue collector", "球杆收藏者"},
         {"Collect # cues", "收藏 # 根球杆"},
         {{5, 10000, Coin}, {25, 5, Cash}, {50, 10, Cash}}},
        {{"Table collector", "球台收藏者"},
         {"Collect # tables", "收藏 # 个球台"},
         {{2, 10000, Coin}, {8, 20, Cash}, {18, 40, Cash}}},
        {{"Richer", "有钱人"},
         {"Spend # cash", "消费现金 # "},
         {{50, 100000, Coin}, {200, 200000, Coin}, {5000, 50, Cash}}},
        {{"Coin man", "活跃家"},
         {"Spend # coins", "消费 # 金币"},
         {{50000, 2, Cash}, {1000000, 4, Cash}, {10000000, 15, Cash}}},
        {{"Winner", "大赢家"},
         {"Win # coins", "总计赢得 # 金币"},
         {{20000, 1, Cash}, {2000000, 3, Cash}, {20000000, 10, Cash}}},
        {{"Snooker master", "攻无不克"},
         {"Win # snooker matches", "赢得 # 场斯诺克比赛"},
         {{100, 10000, Coin}, {1000, 100000, Coin}, {5000, 20, Cash}}},
        {{"Snooker looser", "一败涂地"},
         {"Lost # snooker matches", "输掉 # 场斯诺克比赛"},
         {{100, 5000, Coin}, {2000, 50000, Coin}, {5000, 100000, Coin}}},
        {{"Potting machine", "打球机器"},
         {"Pot # balls in snooker", "斯诺克比赛总计打入 # 个球"},
         {{1000, 1000, Coin}, {10000, 10000, Coin}, {100000, 50000, Coin}}},
        {{"Rocket", "得分王"},
         {"Pot # points in snooker", "斯诺克总计打入 # 分"},
         {{5000, 1000, Coin}, {50000, 10000, Coin}, {500000, 50000, Coin}}},
        {{"King of century", "百分王"},
         {"Century break reach #", "单杆过百次数达到 #"},
         {{50, 10000, Coin}, {500, 100000, Coin}, {5000, 60, Cash}}},
        {{"King of 147", "147之王"},
         {"147 break reach #", "单杆147次数达到 #"},
         {{20, 100000, Coin}, {500, 500000, Coin}, {2000, 50, Cash}}},
        {{"Sight", "精准"},
         {"Use # aim guide", "使用 # 个瞄准器"},
         {{100, 5, Cash}, {500, 10, Cash}, {1000, 30, Cash}}},
        {{"Solve snookered", "解球"},
         {"Use # snookered solver", "使用 # 次解球器"},
         {{100, 5, Cash}, {500, 10, Cash}, {1000, 30, Cash}}},
        {{"KeepInTouch", "交友"},
         {"Play with friend for #", "与好友进行 # 场比赛"},
         {{1, 2000, Coin}, {100, 50000, Coin}, {5000, 500000, Coin}}},
        {{"Continou login", "连续登录"},
         {"Continous login for # days.", "连续登录游戏 # 天"},
         {{3, 3000, Coin}, {7, 10000, Coin}, {30, 5, Cash}}},
        {{"Pool8 clearance", "8球一杆清台"},
         {"Clearance of pool8 #", "8球一杆清台达到 # 次"},
         {{50, 50000, Coin}, {1000, 500000, Coin}, {5000, 20, Cash}}},
        {{"Pool9 clearance", "9球一杆清台"},
         {"Clearance of pool9 #", "9球一杆清台达到 # 次"},
         {{50, 50000, Coin}, {1000, 500000, Coin}, {5000, 20, Cash}}},
        {{"King of pool8", "攻无不克"},
         {"Win # pool8 matches", "赢得 # 场8球比赛"},
         {{100, 10000, Coin}, {2000, 100000, Coin}, {5000, 10, Cash}}},
        {{"Pool8 looser", "一败涂地"},
         {"Lost # pool8 matches", "输掉 # 场8球比赛"},
         {{100, 5000, Coin}, {2000, 50000, Coin}, {5000, 100000, Coin}}},
        {{"King of pool9", "攻无不克"},
         {"Win # pool9 matches", "赢得 # 场9球比赛"},
         {{100, 10000, Coin}, {2000, 100000, Coin}, {5000, 10, Cash}}},
        {{"Pool9 looser", "一败涂地"},
         {"Lost # pool9 matches", "输掉 # 场9球比赛"},
         {{100, 5000, Coin}, {2000, 50000, Coin}, {5000, 100000, Coin}}},
        {{"Pool8 potter", "8球机器"},
         {"Pot # balls in pool8", "8球比赛总计打入 # 个球"},
         {{500, 1000, Coin}, {10000, 10000, Coin}, {100000, 50000, Coin}}},
        {{"Pool9 potter", "9球机器"},
         {"Pot # balls in pool9", "9球比赛总计打入 # 个球"},
         {{500, 1000, Coin}, {10000, 10000, Coin}, {100000, 50000, Coin}}},
        {{"Hardcore", "硬核模式"},
         {"Win # hardcore matches.", "硬核模式胜利 # 局"},
         {{50, 2, Cash}, {200, 5, Cash}, {2000, 30, Cash}}},
        {{"Infinity pool", "无尽模式"},
         {"Infinity pool scored: #", "8球或9球无尽模式得分达到：#"},
         {{20000, 2000, Coin}, {50000, 5000, Coin}, {500000, 50000, Coin}}},
        {{"Infinity pool9", "无尽模式"},
         {"Infinity pool9 scored: #", "9球无尽模式得分达到：#"},
         {{20000, 2000, Coin}, {50000, 5000, Coin}, {500000, 50000, Coin}}},
        {{"Daily Snooker", "每日斯诺克"},
         {"Win # snooker today.", "今天斯诺克模式胜利：#"},
         {{5, 1000, Coin}, {15, 5000, Coin}, {30, 10000, Coin}}},
        {{"Daily Pool", "每日落袋"},
         {"Win # pool matches today.", "今天8球或9球模式胜利：#"},
         {{5, 500, Coin}, {20, 1000, Coin}, {50, 2000, Coin}}},
        {{"Opinion Leader", "意见领袖"},
         {"Introduce game to # friends.", "推荐朋友一起玩：#"},
         {{5, 5000, Coin}, {20, 50000, Coin}, {50, 150000, Coin}}},
    };
    // Ids start at 1, so the first one is subtracted: ACH_DAILY_SNOOKER_WIN, 29, reads index 28.
    // The retired ACH_INFINITY_POOL9 keeps its row for this reason, since removing it would shift
    // the three after it.
    return rowsById[id - ACH_TRAINNING];
}

} // namespace brix
