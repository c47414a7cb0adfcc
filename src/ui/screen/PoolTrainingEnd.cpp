/*
 * Fills the closing card of a quick-fire game with its figures, books the coins and the
 * achievement, and then offers another game or the main menu. Everything is settled in the
 * constructor, before the card slides in.
 */
#include "ui/screen/PoolTrainingEnd.h"

#include "art/Emblems.h"
#include "profile/Profile.h"
#include "ui/Navigator.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr int pointsPerCoin = 100;

Text seconds(int count)
{
    return Text::number(count) + "\"";
}

} // namespace

PoolTrainingEnd::PoolTrainingEnd(Services& services, SimType game, const QuickFireResult& result)
    : TrainingEnd(services, nameOf(game), 6)
{
    // Whole-number division drops the rest: 1250 points pay 12 coins, and 99 pay none.
    const int coins = result.score / pointsPerCoin;
    card()
        .add<Label>("title", Text{"Quick Fire", "极速挑战"},
                    TextStyle{.size = 42, .bold = true, .color = palette::brass})
        .at(0, -184);
    prize().add<Emblem>({}, EmblemKind::Rays, 280);
    prize().add<Emblem>({}, EmblemKind::Laurel, 230);
    addGameBall(prize(), game, 54).setY(-6);
    addPrizeLine("score", {"Score", "得分"}, Text::number(result.score));

    addFigure("pots", {"Balls potted", "进球数"}, Text::number(result.potted));
    addFigure("combo", {"Longest run", "最长连击"}, Text::number(result.maxcombo));
    addFigure("rack", {"Racks", "局数"}, Text::number(result.rack));
    addFigure("time", {"Time", "用时"}, seconds(result.elapse));
    addFigure("avgtime", {"Time per shot", "平均每杆用时"},
              seconds(result.shots > 0 ? result.elapse / result.shots : 0));
    addReward(coins);
    services.profile.archs.setArchByValue(ACH_INFINITY_POOL, result.score);

    Button& playAgain = addContinueButton({"Play again", "再来一局"}, glyph::again);
    // The ways on are offered only after the slide, so neither can be taken while the card is
    // still moving.
    slideInFrom(Qt::TopEdge).then([this, &services, &playAgain, game] {
        offerWaysOn(
            playAgain, [&services, game] { services.navigator.startQuickFire(game); },
            [&services] { services.navigator.showMainMenu(); });
    });
}

} // namespace brix
