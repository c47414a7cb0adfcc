/*
 * Picks a text in both languages for a rating, an invitation or a foul. Each function depends on
 * its arguments alone and keeps no changing state.
 */
#include "catalog/Localization.h"

#include "engine/sim/SimState.h"
#include "platform/Random.h"

#include <algorithm>

namespace brix::Localization {

Text str_rating(int rank)
{
    static const Text ratings[] = {
        {"Newbie", "新人"},   {"Newbie", "新人"},   {"Novice", "菜鸟"},       {"Improver", "入门"},
        {"Amateur", "业余"},  {"Moderate", "初级"}, {"Adept", "熟练"},        {"Good", "中级"},
        {"Advanced", "精通"}, {"Expert", "高级"},   {"Professional", "专家"}, {"Master", "权威"},
        {"Virtuoso", "宗师"}, {"Legend", "传奇"},
    };
    // The first two entries read the same, so ranks 0 and 1 both show "Newbie". A rank of 99 is
    // clamped to 13.
    return ratings[std::clamp<int>(rank, 0, std::size(ratings) - 1)];
}

Text str_invite(Random& random)
{
    // Each test draws a new number, so one call takes between one and four draws from the
    // generator.
    if (random.real() > 0.8)
        return {"Take a match?", "来一局？"};
    if (random.real() > 0.6)
        return {"Are you there.Let's go!", "在吗，打一盘？"};
    if (random.real() > 0.4)
        return {"Hurry baby!", "亲，快点！"};
    if (random.real() > 0.2)
        return {"Let's do it!", "抓紧时间干一下？"};
    return {"What are you doing? Take a rest!", "干嘛呢，休闲一下？"};
}

Text foulDescription(const SimState& state)
{
    // Several faults can hold for one shot, and the first match decides the text, so a potted cue
    // ball hides all the others.
    if (state.isWhitePotted())
        return {" foul: cue ball potted! ", "母球入袋!"};
    if (state.isWrongOrder())
        return {" foul: incorrect object ball! ", "没有击打正确目标球!"};
    if (state.isWrongTarget())
        return {" foul: incorrect ball potted! ", "打进错误目标球!"};
    if (state.isMiss())
        return {" foul: miss! ", "未击中任何球!"};
    if (state.isNotTouchWall())
        return {" foul: not touch cushion! ", "未碰库!"};
    return {};
}

} // namespace brix::Localization
