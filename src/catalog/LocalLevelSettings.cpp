/*
 * Holds the snooker course as one constant table and hands out its entries by number. A level's
 * number is its index in the table, so free play sits at 0 and mission S7 at 7. Missions that
 * start with the colours on their spots get those balls from one helper, and the others spell out
 * their own. The table is built on the first call, and every caller then shares references into
 * it, so nothing here changes from one call to the next.
 */
#include "catalog/LocalLevelSettings.h"

namespace brix::LocalLevelSettings {
namespace {

using enum BallColor;

/// The cue ball and the six colours on their spots, followed by `others`.
std::vector<BallPlacement> colourSet(std::vector<BallPlacement> others = {})
{
    // Inserting at the front puts these seven balls before whatever the caller passed, so the cue
    // ball always leads the list. S6 passes three reds and gets ten placements; a call without
    // arguments gets just the seven.
    others.insert(others.begin(), {{White, {-338, -32}},
                                   {Blue, {0, 0}},
                                   {Pink, {176, 0}},
                                   {Green, {-296.8, -88.65}},
                                   {Yellow, {-296.8, 88.65}},
                                   {Brown, {-296.8, 0}},
                                   {Black, {357, 0}}});
    return others;
}

} // namespace

// The reference stays valid until the program ends, because both the table and the blank level are
// static. Callers may keep it and need not copy the texts.
const TrainingLevel& level(int number)
{
    // Has no layout, no clock and no rules. Free play has no layout either, so a missing layout
    // alone does not tell a caller that the number was outside the course.
    static const TrainingLevel none;
    // The size counts free play too, hence thirteen rows. A row's place is its number, so a
    // mission put in the middle renumbers all that follow, and the S numbers in their texts must
    // move along. Fields left out keep their defaults: S2 and S10, the two with a clock, leave the
    // rules off. The number after a list of balls agrees with the reds in the texts: for S7, 6
    // reds at 8 points each, with a black, plus 27 for the colours make the announced 75; for S11,
    // 10 * 8 + 27 = 107.
    static const TrainingLevel course[numberOfLevels + 1] = {
        {.descShort = {"Free Play: Play a full frame", "自由发挥: 完整的来一盘"},
         .descLong = {"Practice your game or go for a record score.", "自由练习或者创造一个得分纪录。"},
         .isAllowPlace = true,
         .isRulesOn = true},
        {.descShort = {"S1: Pot the pink", "任务 1: 打进粉球"},
         .descLong = {"Pot the pink ball into any pocket.", "将粉红色的6分球打进任意球袋"},
         .isRulesOn = true,
         .layout = SnookerLayout{{{White, {-340, 32}}, {Pink, {245, -93}}}}},
        {.descShort = {"S2: Pot 3 balls in 60 seconds", "任务 2: 60秒内，打进3球"},
         .descLong = {"Pot the three reds in 60 seconds or under.", "在60秒内打进3个红球"},
         .isAllowPlace = true,
         .levelMaxTime = 60,
         .layout = SnookerLayout{{{Red, {0.35, 92.85}},
                                  {Red, {242.85, -90.65}},
                                  {Red, {231.35, 89.35}},
                                  {White, {-209.6, -30.65}}}}},
        {.descShort = {"S3: Pot the colours in the correct order", "任务 3: 按照正确顺序把球打进"},
         .descLong = {"Pot the colours in the correct order without commiting any fouls.",
                      "没有任何犯规的情况 按照正确的顺序打进所有彩球"},
         .isAllowPlace = true,
         .isRulesOn = true,
         .layout = SnookerLayout{{{White, {-300, -54}},
                                  {Blue, {0, 57}},
                                  {Pink, {304, -84}},
                                  {Green, {-378, 129}},
                                  {Yellow, {-361, -156}},
                                  {Brown, {-24, -150}},
                                  {Black, {344, 105}}}}},
        {.descShort = {"S4: Pot the pink and black", "任务 4: 打进粉球和黑球"},
         .descLong = {"Pot the pink and black in one break. Hit the pink hard with screw (back spin) on the "
                      "cue ball to get from pink to black.",
                      "单杆连续打进粉红色和黑色的球。选择合适的击球点以便母球在打进粉红色球后获得合适的角度来"
                      "击打黑球"},
         .isRulesOn = true,
         .layout =
             SnookerLayout{{{White, {87.35, -36.65}}, {Pink, {182.5, -81.8}}, {Black, {-420.25, -52.8}}}}},
        {.descShort = {"S5: Pot the blue, pink and black", "任务 5: 打进蓝球、粉球和黑球"},
         .descLong = {"Pot the blue, pink and black in one break. Hit the blue quite hard with top spin to "
                      "get straight on the pink, then use top spin again to get straight on the black.",
                      "单杆打进蓝球，粉球和黑球。选择合适的击球点击打蓝球以便母球获得合适位置击打粉球。然后用"
                      "同样的方法击打黑球"},
         .isRulesOn = true,
         .layout =
             SnookerLayout{{{White, {0, 89}}, {Blue, {0, -17}}, {Pink, {155, -200}}, {Black, {411, 27}}}}},
        {.descShort = {"S6: Score 32 points or more", "任务 6: 得分超过32分"},
         .descLong = {"Score 32 points or more from a maximum of 51 available points.",
                      "最大可用分数只有51分，你需要尽量获得32分或更多"},
         .isAllowPlace = true,
         .isRulesOn = true,
         .layout = SnookerLayout{colourSet({{Red, {341, -120}}, {Red, {38, 126}}, {Red, {306, 74}}})}},
        {.descShort = {"S7: Attain a break of 14 points or more", "任务 7: 单杆得分达到14分或以上"},
         .descLong = {"Attain a break of 14 points or more from a maximum of 75 points",
                      "最大可用分数只有75分，尽量单杆得到14分或更多"},
         .isAllowPlace = true,
         .isRulesOn = true,
         .layout = SnookerLayout{colourSet(), 6}},
        {.descShort = {"S8: Clear the colours in a single break", "任务 8: 单杆连续打进所有的彩球"},
         .descLong = {"Clear all of the colours in a single break.  You will need to master cue ball control "
                      "to succeed at this.",
                      "单杆连续打进所有的彩色球。 要成功做到这点，你需要注意控制好母球的位置"},
         .isRulesOn = true,
         .layout = SnookerLayout{colourSet()}},
        {.descShort = {"S9: Attain a break of 30 points or more", "任务 9: 单杆得分达到30分及以上"},
         .descLong = {"Attain a break of 30 points or more.", "单杆得分达到30分及以上"},
         .isAllowPlace = true,
         .isRulesOn = true,
         .layout = SnookerLayout{colourSet(), 6}},
        {.descShort = {"S10: Pot 10 reds in 180 seconds", "任务 10: 在180秒内打进10个红球"},
         .descLong = {"Pot all ten reds in 180 seconds or under.", "在180秒内打进所有的红球"},
         .isAllowPlace = true,
         .levelMaxTime = 180,
         .layout = SnookerLayout{{{White, {-338, -32}}}, 10}},
        {.descShort = {"S11: Score 60 or more points", "任务 11: 得分达到60或更多"},
         .descLong = {"Score 60 points or more from a maximum of 107 available points.",
                      "最大可用分数只有107分，你需要尽量获得60分或更多"},
         .isAllowPlace = true,
         .isRulesOn = true,
         .layout = SnookerLayout{colourSet(), 10}},
        {.descShort = {"S12: Attain a break of 50 points or more", "任务 12: 单杆打进50分或更多"},
         .descLong = {"Attain a break of 50 points or more for complete mastery.",
                      "在完整的一盘中，单杆打进50分或更多。"},
         .isAllowPlace = true,
         .isRulesOn = true,
         .layout = SnookerLayout{colourSet(), 10}},
    };
    // The range is tested before the table is indexed: 12 gives the last mission, while 13 and -1
    // give the blank level. Both branches name static objects, so no temporary is created that the
    // returned reference could outlive.
    return number >= freePlay && number <= numberOfLevels ? course[number] : none;
}

} // namespace brix::LocalLevelSettings
