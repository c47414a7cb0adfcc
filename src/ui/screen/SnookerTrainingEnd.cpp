#include "ui/screen/SnookerTrainingEnd.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Panel.h"
#include "catalog/LocalLevelSettings.h"
#include "catalog/Localization.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/PanelExit.h"

#include <cmath>

namespace brix {
namespace {

using namespace Localization;
using LocalLevelSettings::freePlay;
using LocalLevelSettings::numberOfLevels;

constexpr int maximumBreak = 147;
constexpr int coinsForAnyPass = 10;
constexpr int coinsPerNewLevel = 100;
constexpr double slideSeconds = 0.3;
constexpr double slideDelay = 0.01;
constexpr double rowPitch = 52;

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
    : ViewState(services)
    , m_stats(stats)
    , m_card(add<Clip>({}).at(Stage::designSize.width() / 2, Stage::designSize.height() / 2))
{
    m_card.add<Panel>({}, centredBox(820, 520), PanelLook::Framed, 24);
    addVerdict();
    addFigures();
    if (stats.gameWon || stats.highestBreak == maximumBreak)
        services.sound.playWinSound();

    const double restY = y();
    setY(-Stage::designSize.height() * scale());
    tween(slideSeconds).delay(slideDelay).y(restY).then([this] { celebrateBestBreak(); });
}

/// Opens the next level after a pass, and gives the coins that the attempt has earned.
int SnookerTrainingEnd::settleLevel()
{
    if (!m_stats.levelCompleted)
        return 0;
    if (m_stats.gameWon || m_stats.level == freePlay)
        return coinsForAnyPass;
    GlobalDatas& datas = services().profile.datas;
    const bool isNewest = datas.trainingLevel() == m_stats.level;
    datas.setTrainingLevel(m_stats.level + 1);
    return isNewest ? m_stats.level * coinsPerNewLevel : coinsForAnyPass;
}

void SnookerTrainingEnd::addVerdict()
{
    const Verdict verdict = verdictOf(m_stats);
    const Text& task = LocalLevelSettings::level(m_stats.level).descShort;
    m_card.add<Label>("task", task, TextStyle{.color = palette::quiet, .width = 740}).at(0, -224);
    m_card.add<Label>("message1", verdict.message1, TextStyle{.size = 42, .bold = true, .color = verdict.color})
        .at(0, -180);
    m_card.add<Label>("message2", verdict.message2, TextStyle{.size = 20}).at(0, -136);

    Clip& prize = m_card.add<Clip>({}).at(-232, 0);
    if (m_stats.levelCompleted) {
        prize.add<Emblem>({}, EmblemKind::Rays, 290);
        prize.add<Emblem>({}, m_stats.gameWon ? EmblemKind::JewelledTrophy : EmblemKind::GoldTrophy, 180);
    } else {
        prize.add<Emblem>({}, EmblemKind::UnlitStar, 180);
    }
    prize.add<Label>({}, Text{"Rating", "评价"}, TextStyle{.size = 16, .color = palette::quiet}).at(0, 128);
    prize.add<Label>("rating", ratingOf(m_stats), TextStyle{.size = 30, .bold = true, .color = palette::brass})
        .at(0, 162);
}

void SnookerTrainingEnd::addFigures()
{
    double y = keepsScore(m_stats.level) ? -80 : -80 + rowPitch;
    const auto addRow = [&](const QString& name, const Text& caption, const Text& value) -> Label& {
        Clip& row = m_card.add<Clip>({}).at(150, std::exchange(y, y + rowPitch));
        row.add<Panel>({}, centredBox(440, 46), PanelLook::Row, 12);
        row.add<Label>({}, caption, TextStyle{.size = 19, .color = palette::quiet, .align = Align::Left}).at(-200, 0);
        return row.add<Label>(name, value, TextStyle{.size = 24, .bold = true, .align = Align::Right}).at(200, 0);
    };
    if (keepsScore(m_stats.level)) {
        addRow("score", {"Score", "得分"}, Text::number(m_stats.score));
        addRow("bestbreak", {"Best break", "最高单杆"}, Text::number(m_stats.highestBreak));
    }
    addRow("time", {"Time", "用时"}, QString("%1'%2\"").arg(m_stats.frameTime / 60).arg(m_stats.frameTime % 60));
    addRow("avgtime", {"Time per pot", "平均每球用时"}, timePerPot(m_stats));
    Label& coins = addRow("coin", {"Reward", "奖励"}, Text::number(m_coins));
    coins.setColor(palette::brass);
    coins.add<Icon>({}, Token::Coin, 28).at(-coins.textWidth() - 22, 0);
}

void SnookerTrainingEnd::celebrateBestBreak()
{
    GlobalDatas& datas = services().profile.datas;
    if (!keepsScore(m_stats.level) || m_stats.highestBreak <= datas.snookerbb())
        return offerAdvert();

    datas.setSnookerbb(m_stats.highestBreak);
    Clip& record = m_card.add<Clip>("record").at(200, -80 + rowPitch);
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
    services().profile.datas.addCoin(m_coins);
    Navigator& navigator = services().navigator;

    m_exit = &services().open<PanelExit>();
    connect(m_exit, &Clip::released, this, [this, &navigator] {
        if (deleted)
            return;
        services().sound.playButtonSound();
        leave([&navigator] { navigator.showTrainingSelector(); });
    });

    const bool passed = m_stats.levelCompleted;
    const int nextLevel = passed ? (m_stats.level + 1) % (numberOfLevels + 1) : m_stats.level;
    const Text caption = passed ? Text{"Next level", "下一关"} : Text{"Try again", "再试一次"};
    Button& button = m_card.add<Button>("continueButton", caption, ButtonStyle{.width = 260}).at(150, 204);
    button.setGlyph(passed ? glyph::play : glyph::again);
    taps().on(button, [this, &navigator, nextLevel] {
        leave([&navigator, nextLevel] { navigator.startTraining(nextLevel); });
    });
}

void SnookerTrainingEnd::leave(Callback next)
{
    deleted = true;
    m_exit->deleteMe();
    tween(slideSeconds).delay(slideDelay).y(services().view.screen_height()).then([this, next = std::move(next)] {
        deleteMe();
        next();
        services().profile.datas.submitData();
    });
}

} // namespace brix
