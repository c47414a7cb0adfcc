#include "ui/screen/SnookerTrainingEnd.h"

#include "art/Emblems.h"
#include "art/Panel.h"
#include "catalog/LocalLevelSettings.h"
#include "catalog/Localization.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"

#include <cmath>

namespace brix {
namespace {

using namespace Localization;
using LocalLevelSettings::freePlay;
using LocalLevelSettings::numberOfLevels;

constexpr int maximumBreak = 147;
constexpr int coinsForAnyPass = 10;
constexpr int coinsPerNewLevel = 100;

struct Verdict {
    Text message1;
    Text message2;
    QColor color = palette::brass;
};

Verdict verdictOf(const SnookerTrainingStats& stats)
{
    Verdict verdict{str_finimission};
    if (!stats.levelCompleted)
        verdict = {str_failmission, {}, rgb(0xff2222)};
    if (stats.level == freePlay)
        verdict = {str_finimatch, str_allpotted, verdict.color};
    if (stats.gameWon)
        verdict = {str_great, str_allmissionfinished, rgb(0x22ff22)};
    if (stats.highestBreak == maximumBreak)
        verdict = {str_strong, str_perfectcue, verdict.color};
    return verdict;
}

Text ratingOf(const SnookerTrainingStats& stats)
{
    if (!stats.levelCompleted)
        return "--";
    return stats.highestBreak == maximumBreak ? str_ratingmax : str_rating(std::max(1, stats.level));
}

QString timePerPot(const SnookerTrainingStats& stats)
{
    if (stats.numberOfPots == 0)
        return "--";
    return QString::number(std::round(10.0 * stats.frameTime / stats.numberOfPots) / 10) + '"';
}

bool keepsScore(int level)
{
    return LocalLevelSettings::level(level).isRulesOn;
}

} // namespace

SnookerTrainingEnd::SnookerTrainingEnd(Services& services, const SnookerTrainingStats& stats)
    : TrainingEnd(services, LocalLevelSettings::level(stats.level).descShort, keepsScore(stats.level) ? 5 : 3)
    , m_stats(stats)
{
    addVerdict();
    addFigures();
    if (stats.gameWon || stats.highestBreak == maximumBreak)
        services.sound.playWinSound();
    slideInFrom(Qt::TopEdge).then([this] { celebrateBestBreak(); });
}

/// Opens the next level after a pass, and gives the coins that the attempt has earned, in one save: the
/// reward for the newest level is judged by the level, and would be lost for good with the level saved alone.
int SnookerTrainingEnd::settleLevel()
{
    if (!m_stats.levelCompleted)
        return 0;
    GlobalDatas& datas = services().profile.datas;
    if (m_stats.gameWon || m_stats.level == freePlay) {
        datas.addCoin(coinsForAnyPass);
        return coinsForAnyPass;
    }
    const bool isNewest = datas.trainingLevel() == m_stats.level;
    const int coins = isNewest ? m_stats.level * coinsPerNewLevel : coinsForAnyPass;
    datas.changeTogether([&] {
        datas.setTrainingLevel(m_stats.level + 1);
        datas.addCoin(coins);
    });
    return coins;
}

void SnookerTrainingEnd::addVerdict()
{
    const Verdict verdict = verdictOf(m_stats);
    card()
        .add<Label>("message1", verdict.message1, TextStyle{.size = 42, .bold = true, .color = verdict.color})
        .at(0, -184);
    card().add<Label>("message2", verdict.message2, TextStyle{.size = 20}).at(0, -138);
    if (m_stats.levelCompleted) {
        prize().add<Emblem>({}, EmblemKind::Rays, 280);
        prize().add<Emblem>({}, m_stats.gameWon ? EmblemKind::JewelledTrophy : EmblemKind::GoldTrophy, 180);
    } else {
        prize().add<Emblem>({}, EmblemKind::UnlitStar, 180);
    }
    addPrizeLine("rating", {"Rating", "评价"}, ratingOf(m_stats));
}

void SnookerTrainingEnd::addFigures()
{
    if (keepsScore(m_stats.level)) {
        addFigure("score", {"Score", "得分"}, Text::number(m_stats.score));
        m_bestBreak = &addFigure("bestbreak", {"Best break", "最高单杆"}, Text::number(m_stats.highestBreak));
    }
    addFigure("time", {"Time", "用时"},
              QString("%1'%2\"").arg(m_stats.frameTime / 60).arg(m_stats.frameTime % 60));
    addFigure("avgtime", {"Time per pot", "平均每球用时"}, timePerPot(m_stats));
    showReward(m_coins);
}

void SnookerTrainingEnd::celebrateBestBreak()
{
    GlobalDatas& datas = services().profile.datas;
    if (!keepsScore(m_stats.level) || m_stats.highestBreak <= datas.snookerbb())
        return offerAdvert();

    datas.setSnookerbb(m_stats.highestBreak);
    Clip& record = m_bestBreak->add<Clip>("record").at(-140, 0);
    record.add<Panel>({}, centredBox(132, 30), palette::warning, 15);
    record.add<Label>({}, Text{"New record", "新纪录"}, TextStyle{.size = 16, .bold = true});
    record.setScale(2);
    record.tween(0.5).delay(0.1).scale(1).then([this] { offerAdvert(); });
}

void SnookerTrainingEnd::offerAdvert()
{
    const GlobalDatas& datas = services().profile.datas;
    if (datas.ads() && !datas.isVip())
        services().ads.showAd(this, [this] { showButtons(); });
    else
        showButtons();
}

void SnookerTrainingEnd::showButtons()
{
    Services& all = services();
    const bool passed = m_stats.levelCompleted;
    const int nextLevel = passed ? (m_stats.level + 1) % (numberOfLevels + 1) : m_stats.level;
    const auto goOn = [&all, nextLevel] {
        all.navigator.startTraining(nextLevel);
        all.profile.datas.submitData();
    };
    const auto goBack = [&all] {
        all.navigator.showTrainingSelector();
        all.profile.datas.submitData();
    };
    offerWaysOn(passed ? addContinueButton({"Next level", "下一关"}, glyph::play)
                       : addContinueButton({"Try again", "再试一次"}, glyph::again),
                goOn, goBack);
}

} // namespace brix
