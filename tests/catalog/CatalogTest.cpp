/*
 * Pins down the game's fixed tables and formulas: shop rows, course layouts, texts, achievements,
 * level bands and match rules. Each test reads them through their public lookups and compares them
 * with literal values, so a changed row or formula shows up here. The tests share no state, and
 * those that draw at random seed their own generator.
 */
#include "catalog/Achievements.h"
#include "catalog/LocalLevelSettings.h"
#include "catalog/Localization.h"
#include "catalog/Progression.h"
#include "catalog/PvpMode.h"
#include "catalog/ShopConfig.h"
#include "engine/sim/SimState.h"
#include "platform/Random.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Shop, ListsEveryCueOnceWithTheCashCuesDearestFirst)
{
    // Starts as a ceiling for the first price. Each exchange hands back the previous cash price
    // and stores the current one, so 80 followed by 80 passes and 80 followed by 90 fails.
    int lastCashPrice = 100;
    std::set<int> ids;
    for (int position = 0; const CueRow* row = ShopConfig::getCueDefineByOrder(position); ++position) {
        ids.insert(row->id);
        EXPECT_EQ(&ShopConfig::getCueDefine(row->id), row);
        EXPECT_EQ(row->price_type, position < 69 ? Currency::Cash : Currency::Coin);
        if (row->price_type == Currency::Cash) {
            EXPECT_LE(row->price, std::exchange(lastCashPrice, row->price));
        }
    }
    // 126 distinct ids with 1 as the lowest and 126 as the highest leave no gap between them.
    EXPECT_EQ(ids.size(), 126u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 126);
    EXPECT_EQ(ShopConfig::getCueDefine(57).topLevel(), 11);
    EXPECT_EQ(ShopConfig::getCueDefine(126).topLevel(), 6);
}

TEST(Shop, HasNoRowsForWhatItDoesNotSell)
{
    // An unknown id yields a row named "Default", whereas an unknown position or theme yields
    // null.
    for (const int id : {-1, 0, 127})
        EXPECT_EQ(ShopConfig::getCueDefine(id).name, Text("Default", "缺省"));
    EXPECT_FALSE(ShopConfig::getCueDefineByOrder(-1));
    EXPECT_FALSE(ShopConfig::getThemeDefine(TableFamily::Pool, 0));
    EXPECT_FALSE(ShopConfig::getThemeDefine(TableFamily::Pool, 13));
    EXPECT_EQ(ShopConfig::getThemeDefine(TableFamily::Snooker, 1)->price, 120);
    EXPECT_EQ(ShopConfig::getThemeDefine(TableFamily::Pool, 12)->name.en, "Purple crystal");
}

TEST(Shop, LendsAnyCueButTheCheapestAndTheFlags)
{
    Random random(1);
    std::set<int> lent;
    for (int draw = 0; draw < 2000; ++draw)
        lent.insert(ShopConfig::randomTrialCue(random).id);
    // Ids up to 69 without 1, 2 and 4 make 66, so the draws must have reached every cue that can
    // be lent.
    EXPECT_EQ(lent.size(), 66u);
    EXPECT_FALSE(lent.contains(1) || lent.contains(2) || lent.contains(4) || *lent.rbegin() > 69);
}

TEST(Course, LayoutsHoldThePointsThatTheMissionsPromise)
{
    for (const auto& [number, promised] : {std::pair{6, 51}, {7, 75}, {11, 107}}) {
        const SnookerLayout& layout = *LocalLevelSettings::level(number).layout;
        // A red counts 8: 1 for itself and 7 for a black potted after it. Three reds and the six
        // colours, for instance, give 3 * 8 + 27 = 51.
        int points = 8 * layout.rackedReds;
        for (const BallPlacement& ball : layout.balls)
            points += ball.color == BallColor::Red ? 8 : snookerValue(ball.color);
        EXPECT_EQ(points, promised) << number;
    }
}

TEST(Course, EveryMissionHasOneCueBallAndEitherAClockOrRules)
{
    for (int number = 1; number <= LocalLevelSettings::numberOfLevels; ++number) {
        const TrainingLevel& level = LocalLevelSettings::level(number);
        EXPECT_TRUE(level.descShort.en.startsWith(QString("S%1:").arg(number)));
        EXPECT_EQ(std::ranges::count(level.layout->balls, BallColor::White, &BallPlacement::color), 1);
        EXPECT_EQ(level.levelMaxTime, number == 2 ? 60 : number == 10 ? 180 : 0);
        // On two booleans, "not equal" means exactly one holds: a mission with both a clock and
        // rules fails, and so does one with neither.
        EXPECT_NE(level.isRulesOn, level.isTimerOn());
    }
    EXPECT_FALSE(LocalLevelSettings::level(LocalLevelSettings::freePlay).layout);
    EXPECT_EQ(LocalLevelSettings::level(-1).descShort, Text());
    EXPECT_FALSE(LocalLevelSettings::level(13).isRulesOn);
}

TEST(Texts, TellTheWrongFirstBallFromTheWrongPot)
{
    using Localization::foulDescription;
    EXPECT_EQ(foulDescription({.foul = Foul::WrongOrder}).en, " foul: incorrect object ball! ");
    EXPECT_EQ(foulDescription({.foul = Foul::WrongTarget}).en, " foul: incorrect ball potted! ");
    EXPECT_EQ(foulDescription({}), Text());
}

TEST(Texts, InvitationsComeAtTheirChances)
{
    Random random(1);
    std::map<QString, int> counts;
    for (int draw = 0; draw < 10000; ++draw)
        ++counts[Localization::str_invite(random).en];
    // The counts fit a chain of chances of 20, 40, 60 and 80 percent, each applied to what the
    // earlier ones left: 0.8 * 0.4 gives 3200 of 10000, and 0.48 * 0.6 gives 2880. The fifth text
    // gets the remaining 384 or so.
    EXPECT_NEAR(counts["Take a match?"], 2000, 150);
    EXPECT_NEAR(counts["Are you there.Let's go!"], 3200, 150);
    EXPECT_NEAR(counts["Hurry baby!"], 2880, 150);
    EXPECT_NEAR(counts["Let's do it!"], 1536, 150);
    EXPECT_EQ(counts.size(), 5u);
}

TEST(Achievements, EachStageAsksForMoreAndSaysHowMuch)
{
    EXPECT_EQ(std::set(ACH_IDLIST.begin(), ACH_IDLIST.end()).size(), 30u);
    for (const ArchId id : ACH_IDLIST) {
        const ArchRow& row = archDefine(id);
        EXPECT_LT(row.stage(1).need, row.stage(2).need) << id;
        EXPECT_LT(row.stage(2).need, row.stage(3).need) << id;
    }
    EXPECT_EQ(archDefine(ACH_OPINION_LEADER).describe(2),
              Text("Introduce game to 20 friends.", "推荐朋友一起玩：20"));
}

TEST(Progression, FormulasChangeAtTheirBands)
{
    // Each row holds a level, the need and the badge. The need is a factor times the level, and
    // the rows sit on the edges of bands: 19 * 3 = 57, but 20 * 4 = 80. Halves are dropped, as 101
    // * 13.5 = 1363.5 gives 1363, and the highest level gives INT_MAX instead of overflowing.
    const int cases[][3] = {{1, 3, 1},      {19, 57, 2},    {20, 80, 3},          {30, 150, 3},
                            {40, 240, 4},   {60, 420, 5},   {99, 891, 6},         {101, 1363, 6},
                            {149, 2011, 7}, {150, 2400, 8}, {INT_MAX, INT_MAX, 8}};
    for (const auto& [level, need, badge] : cases) {
        EXPECT_EQ(levelUpRequire(level), need) << level;
        EXPECT_EQ(getNickLevel(level), badge) << level;
    }

    // Aim costs twice as much as power in these rows except at level 4, where it costs five times
    // as much.
    const int costs[][3] = {
        {4, 16000, 80000}, {5, 200000, 400000}, {7, 392000, 784000}, {8, 1024000, 2048000}};
    for (const auto& [level, power, aim] : costs) {
        EXPECT_EQ(cueUpgradeCost(CueTrait::Power, level), power);
        EXPECT_EQ(cueUpgradeCost(CueTrait::Aim, level), aim);
    }
}

TEST(PvpMode, OnlyPoolHasTheShortClockAndHardcoreHasNoGuide)
{
    EXPECT_EQ(rulesOf(PvpMode::Expert).shotSeconds(SimType::Pool9), 20);
    EXPECT_EQ(rulesOf(PvpMode::Expert).shotSeconds(SimType::Snooker), 30);
    EXPECT_FALSE(rulesOf(PvpMode::Hardcore).hasGuide);
}

} // namespace
} // namespace brix::test
