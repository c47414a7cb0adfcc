/*
 * Keeps the shop's price lists for cues and table themes and looks rows up in them. Cues can be
 * found in two ways, by id or by shop position, and both go through the same static table, as does
 * the draw of a trial cue. Themes have one table per family and are found by id alone. The tables
 * are built on first use and never change, so the references and pointers handed out stay valid
 * until the program ends.
 */
#include "catalog/ShopConfig.h"

#include "platform/Random.h"

#include <algorithm>
#include <span>

namespace brix::ShopConfig {
namespace {

/// The trial gift leaves out the three cheapest cues and the flags.
constexpr int trialCueCount = 66;

// All flag cues share one set of values and differ only in id and name. They are the cues sold for
// coins, and their bars have half the full length, so upgrades are offered while a level is below
// 6.
CueRow flagCue(int id, Text name)
{
    return {id, std::move(name), 2, 2, 20000, 5, Currency::Coin};
}

std::span<const CueRow> cues()
{
    // The order here is the shop's order: first 69 cues for cash, from 100 down to 5, then the 57
    // flags. A row that stops after the price gets full bars and the cash currency from the
    // defaults of its type. Ids must stay unique, since a lookup takes the first match, but names
    // may repeat, as "Zombie" does for 44 and 9. The row count must equal the declared size: a
    // missing row would leave a blank one with id 0, and a lookup of 0 would find that instead of
    // the default cue.
    static const CueRow rows[cueCount] = {
        // Id, name, power, aim, price, length of the level bars.
        {57, {"MultiMillionaire", "亿万富翁"}, 6, 7, 100},
        {54, {"Millionaire", "百万富翁"}, 4, 4, 80},
        {40, {"Atom", "原子"}, 5, 5, 60},
        {55, {"SolarSystem", "太阳系"}, 6, 4, 55},
        {46, {"Insane", "疯狂"}, 3, 7, 50},
        {69, {"Galaxy", "银河"}, 5, 5, 50},
        {41, {"Amethyst", "紫水晶"}, 3, 7, 50},
        {64, {"Lightning", "闪电"}, 4, 5, 50},
        {35, {"Norseman", "古挪威人"}, 5, 5, 50},
        {43, {"Blade", "关大刀"}, 3, 4, 45},
        {11, {"Soccer stars", "足坛之星"}, 5, 6, 45},
        {34, {"Binder", "包扎"}, 4, 5, 45},
        {48, {"Dragon", "龙"}, 4, 4, 45},
        {29, {"Japnese sword", "日本军刀"}, 3, 5, 45},
        {7, {"Cairo", "开罗"}, 3, 4, 40},
        {18, {"Tungsten", "钨丝"}, 3, 4, 40},
        {56, {"Diamond", "钻石"}, 5, 5, 40},
        {32, {"Digitized", "数字时代"}, 3, 5, 40},
        {42, {"Silver", "银"}, 4, 5, 40},
        {13, {"China dragon", "中国龙"}, 2, 5, 35},
        {16, {"Torch", "火炬"}, 2, 4, 35},
        {20, {"Batman", "蝙蝠侠"}, 3, 3, 35},
        {36, {"Steampunk", "蒸汽朋克"}, 4, 4, 35},
        {33, {"Blue hope", "蓝色希望"}, 4, 4, 35},
        {67, {"Platinum", "铂金"}, 5, 4, 35},
        {68, {"Palladium", "钯金"}, 4, 5, 35},
        {17, {"Titan", "泰坦"}, 4, 3, 35},
        {49, {"Franken", "佛兰克"}, 6, 3, 35},
        {53, {"Gold", "黄金"}, 6, 3, 35},
        {58, {"Blackhole", "黑洞"}, 5, 3, 35},
        {22, {"Carbone Fiber", "碳纤维"}, 3, 3, 30},
        {50, {"Jade", "翡翠"}, 3, 5, 30},
        {66, {"ChinaDragon", "中国龙"}, 4, 4, 30},
        {39, {"Steal", "钢钎"}, 3, 2, 25},
        {8, {"Titanium", "钛元素"}, 3, 4, 25},
        {19, {"Magic club", "魔棒"}, 2, 3, 25},
        {25, {"Royal Blue", "皇家蓝"}, 3, 4, 25},
        {23, {"Bronze", "青铜"}, 4, 3, 25},
        {45, {"Flame", "火焰"}, 4, 2, 25},
        {51, {"BountyHunter", "赏金猎人"}, 5, 3, 25},
        {52, {"Winter", "冬季"}, 4, 4, 25},
        {59, {"Sapphire", "蓝宝石"}, 3, 4, 25},
        {60, {"Emerald", "绿宝石"}, 3, 4, 25},
        {14, {"Happy Chrimas", "圣诞快乐"}, 2, 5, 25},
        {63, {"Ruby", "红宝石"}, 3, 4, 25},
        {30, {"Posh", "豪华"}, 3, 4, 22},
        {21, {"Halberd", "戟"}, 2, 4, 22},
        {37, {"Amber", "琥珀"}, 2, 5, 20},
        {38, {"Elven", "小精灵"}, 2, 4, 20},
        {61, {"TheSheriff", "治安官"}, 4, 2, 20},
        {24, {"Jester", "小丑"}, 2, 4, 20},
        {26, {"The Gunman", "火枪手"}, 2, 4, 20},
        {27, {"Bearpaw", "抱抱熊"}, 3, 3, 18, 8},
        {28, {"Candy", "糖果"}, 2, 3, 18, 8},
        {31, {"Camouflage", "伪装大师"}, 2, 4, 18, 8},
        {44, {"Zombie", "僵尸"}, 2, 4, 18, 8},
        {47, {"iApple", "iApple"}, 3, 3, 18, 8},
        {10, {"Zebra", "斑马"}, 2, 4, 18, 8},
        {62, {"Potter", "陶工"}, 3, 3, 18, 8},
        {65, {"Majestic", "磅礴"}, 3, 3, 18, 8},
        {6, {"Shark", "鲨鱼"}, 3, 3, 15, 8},
        {9, {"Zombie", "僵尸"}, 2, 4, 15, 8},
        {3, {"Girl like pink", "淑女粉"}, 2, 2, 12, 7},
        {5, {"Crocodile", "鳄鱼"}, 3, 3, 12, 7},
        {12, {"CHN new year", "马到成功"}, 2, 3, 12, 7},
        {15, {"Potter", "陶瓷"}, 2, 2, 12, 7},
        {4, {"Dark diamond", "金刚暗"}, 2, 2, 8, 6},
        {2, {"Silent red", "沉稳红"}, 2, 2, 6, 6},
        {1, {"White teeth", "象牙白"}, 2, 2, 5, 6},
        flagCue(70, {"Bahrain", "巴林"}),
        flagCue(71, {"Austria", "奥地利"}),
        flagCue(72, {"Australia", "澳大利亚"}),
        flagCue(73, {"Argentina", "阿根廷"}),
        flagCue(74, {"Belgium", "比利时"}),
        flagCue(75, {"Brazil", "巴西"}),
        flagCue(76, {"Bulgaria", "保加利亚"}),
        flagCue(77, {"Canada", "加拿大"}),
        flagCue(78, {"Chile", "智利"}),
        flagCue(79, {"China", "中国"}),
        flagCue(80, {"Colombia", "哥伦比亚"}),
        flagCue(81, {"Denmark", "丹麦"}),
        flagCue(82, {"Egypt", "埃及"}),
        flagCue(83, {"Finland", "芬兰"}),
        flagCue(84, {"France", "法国"}),
        flagCue(85, {"German", "德国"}),
        flagCue(86, {"Greece", "希腊"}),
        flagCue(87, {"India", "印度"}),
        flagCue(88, {"Indonesia", "印度尼西亚"}),
        flagCue(89, {"Iran", "伊朗"}),
        flagCue(90, {"Iraq", "伊拉克"}),
        flagCue(91, {"Ireland", "爱尔兰"}),
        flagCue(92, {"Israel", "以色列"}),
        flagCue(93, {"Italy", "意大利"}),
        flagCue(94, {"Japan", "日本"}),
        flagCue(95, {"Jordan", "约旦"}),
        flagCue(96, {"Lebanon", "黎巴嫩"}),
        flagCue(97, {"Malaysia", "马来西亚"}),
        flagCue(98, {"Mexico", "墨西哥"}),
        flagCue(99, {"Morocco", "摩洛哥"}),
        flagCue(100, {"Nerherlands", "荷兰"}),
        flagCue(101, {"Newzealand", "新西兰"}),
        flagCue(102, {"Norway", "挪威"}),
        flagCue(103, {"Oman", "阿曼苏丹国"}),
        flagCue(104, {"Pakistan", "巴基斯坦"}),
        flagCue(105, {"Philippines", "菲律宾"}),
        flagCue(106, {"Poland", "波兰"}),
        flagCue(107, {"Portugal", "葡萄牙"}),
        flagCue(108, {"Puerto Rico", "波多黎各"}),
        flagCue(109, {"Qatar", "卡塔尔"}),
        flagCue(110, {"Romania", "罗马尼亚"}),
        flagCue(111, {"Russia", "俄罗斯"}),
        flagCue(112, {"Saudi Arabia", "沙特阿拉伯"}),
        flagCue(113, {"Serbia", "塞尔维亚"}),
        flagCue(114, {"Singapore", "新加坡"}),
        flagCue(115, {"South Africa", "南非"}),
        flagCue(116, {"South Korea", "韩国"}),
        flagCue(117, {"Spain", "西班牙"}),
        flagCue(118, {"Sweden", "瑞典"}),
        flagCue(119, {"Switzerland", "瑞士"}),
        flagCue(120, {"Thailand", "泰国"}),
        flagCue(121, {"Tunisia", "突尼斯"}),
        flagCue(122, {"Turkey", "土耳其"}),
        flagCue(123, {"United Kingdom", "英国"}),
        flagCue(124, {"United Arab Emirates", "阿拉伯联合酋长国"}),
        flagCue(125, {"USA", "美国"}),
        flagCue(126, {"Vietnam", "越南"}),
    };
    return rows;
}

} // namespace

const CueRow& getCueDefine(int cueID)
{
    // Its id stays 0, so a caller can tell it from a cue that is sold. Power and aim start at 1,
    // below those of any cue in the table.
    static const CueRow defaultCue{.name = {"Default", "缺省"}, .price_type = Currency::Coin};
    // Ids do not follow the positions, so the table has to be searched: id 57 stands first and id
    // 1 at position 68. The iterator outlives the temporary span, because it points into the
    // static table, and for the same reason it can be compared with the end of a second span.
    const auto found = std::ranges::find(cues(), cueID, &CueRow::id);
    return found == cues().end() ? defaultCue : *found;
}

const CueRow* getCueDefineByOrder(int position)
{
    // Position 0 gives the cue with id 57 and position 125 the last flag; 126 and negative
    // positions give null.
    return position >= 0 && position < cueCount ? &cues()[position] : nullptr;
}

const CueRow& randomTrialCue(Random& random)
{
    // Relies on the order of the table: positions 0 to 65 may be given, while 66 to 68 hold the
    // three cheapest cues and the flags follow. A cue added or moved among the first rows shifts
    // this border, so the count must be checked with it.
    return cues()[random.below(trialCueCount)];
}

// An id means something only together with its family: 2 is "Purple Rose" for 95 in snooker but
// "Soccer" for 100 in pool.
const ThemeRow* getThemeDefine(TableFamily family, int themeID)
{
    // Rows carry no id of their own; the place in the table gives it. A new theme therefore
    // belongs at the end, since one put in the middle would change the ids of those after it.
    static const ThemeRow tables_snooker[themeCount] = {
        {{"Orange", "橘子"}, 120},   {{"Purple Rose", "紫玫瑰"}, 95}, {{"Blue Diamond", "钻石蓝"}, 180},
        {{"Soccer", "足球场"}, 150}, {{"Skull", "骷髅头"}, 60},       {{"Horse", "奔马"}, 80},
        {{"Dragon", "龙"}, 65},      {{"Starlet", "明星"}, 55},       {{"Unicorn", "麒麟"}, 98},
        {{"Phoenix", "凤"}, 115},    {{"Sword", "剑"}, 75},           {{"Showman", "艺人"}, 150},
    };
    static const ThemeRow tables_pool[themeCount] = {
        {{"Orange", "橘子"}, 80},
        {{"Soccer", "足球场"}, 100},
        {{"Purple Rose", "紫玫瑰"}, 120},
        {{"Blue Diamond", "钻石蓝"}, 80},
        {{"Skelton&Gun", "骷髅与枪"}, 60},
        {{"Champion", "冠军"}, 50},
        {{"Blue&White Porcelain", "青花瓷"}, 40},
        {{"DarkRed", "暗红"}, 40},
        {{"Leopard", "豹纹"}, 60},
        {{"Sea blue", "蓝宝石"}, 80},
        {{"Spring green", "春绿"}, 40},
        {{"Purple crystal", "紫水晶"}, 100},
    };
    // One test serves both families, because both tables have the same number of rows. It also
    // keeps id 0 from reaching index -1 below.
    if (themeID < 1 || themeID > themeCount)
        return nullptr;
    return &(family == TableFamily::Snooker ? tables_snooker : tables_pool)[themeID - 1];
}

} // namespace brix::ShopConfig
