/*
 * Chooses shots for tests and plays them out, mostly by trial on throwaway snooker tables. A
 * candidate goes through judgedCopy, which rebuilds the table, plays the shot with playOut and
 * applies the rules, so the caller's table is left as it was. The search in longestRun calls
 * itself on the table each good shot leaves, and searchedShot and inOffShot rest on such trials.
 * Only playOut changes the table it is given.
 */
#include "driver/Shots.h"

#include "engine/physics/Angles.h"
#include "engine/robot/RobotBase.h"
#include "engine/sim/SimSnooker.h"

namespace brix::test {
namespace {

// A robot needs somewhere to send its actions. Here it is only asked where it would aim, so
// whatever it sends can be dropped.
struct Nobody final : IActionReceiver {
    void input(const SimAction&) override {}
};

bool isOn(const BallBase& ball, const ISimulator& table)
{
    // Any does not mean every ball: reds stay barred at snooker and the black at pool. With Any at
    // snooker a pink passes and a red does not.
    const BallColor ballOn = table.state().colorRequired;
    const BallColor barred = table.simType() == SimType::Snooker ? BallColor::Red : BallColor::Black;
    return !ball.isCueBall() && ball.active() &&
           (ballOn == BallColor::Any ? ball.color() != barred : ball.color() == ballOn);
}

/// What the default cue gives after that many frames of the power button.
double impulseAfter(int frames)
{
    Cue cue({});
    for (int frame = 0; frame < frames; ++frame)
        cue.setPower();
    return cue.impulseAmount();
}

/// A snooker table like `original` that the shot has been played on and judged.
std::unique_ptr<SimSnooker> judgedCopy(const ISimulator& original, const Shot& shot)
{
    SnookerLayout layout;
    for (const BallBase* ball : original.allBalls())
        layout.balls.push_back({ball->color(), ball->position()});
    // The loop below pairs balls by position in the list, so it relies on the new table keeping
    // its balls in the order of the layout.
    auto table = std::make_unique<SimSnooker>(TableSetup(), layout);
    // A layout knows only whole pixels.
    for (std::size_t ball = 0; ball < layout.balls.size(); ++ball)
        table->respotBall(*table->allBalls()[ball], toMetres(layout.balls[ball].position));
    table->run(original.state().isWaitingPlace());
    // The state is copied after run, so that the shot is played and judged under the original's
    // ball on and ball in hand, not under those of a fresh game.
    table->state() = original.state();
    playOut(*table, shot);
    table->applyRule();
    return table;
}

/// Null after a foul.
std::unique_ptr<SimSnooker> afterShot(const ISimulator& original, const Shot& shot)
{
    auto table = judgedCopy(original, shot);
    return table->state().isNoFoul() ? std::move(table) : nullptr;
}

/// A ball that is on, sent towards a pocket, at a power and with a spin picked by chance.
Shot tryFor(const ISimulator& table, Random& random)
{
    std::vector<const BallBase*> targets;
    std::ranges::copy_if(table.allBalls(), std::back_inserter(targets),
                         [&](auto* ball) { return isOn(*ball, table); });
    const Vec2 place =
        table.state().isWaitingPlace() ? legalPlace(table, random) : table.cueBall().position();
    const Vec2 ball = targets.at(random.below(static_cast<int>(targets.size())))->position();
    const Vec2 pocket = table.geometry().pockets.at(random.below(6)).centre * random.between(0.95, 1);
    // This is where the cue ball's centre must be at contact: two radii behind the ball on the
    // line from the pocket. With radius 10, a ball at (100, 0) and a pocket at (400, 0) it gives
    // (80, 0).
    const Vec2 contact = ball + (ball - pocket) * (2 * table.ballRadius() / distance(ball, pocket));
    // The power is that of 10 to 52 frames on the button, so the default cue can really reach it.
    // The second spin value is one of -36, -18, 0, 18 and 36.
    return {rotationTowards(place, contact),
            impulseAfter(10 + random.below(43)),
            {0, 18.0 * (random.below(5) - 2)},
            place};
}

struct Run {
    Shot first;
    /// -1: nothing but fouls was found.
    int pots = -1;
};

/// Stops at the first run of `wanted` pots, or of fewer that clear the table.
Run longestRun(const ISimulator& table, int wanted, Random& random)
{
    constexpr int triesPerPotWanted = 80;
    Run best;
    // A search for 3 pots makes up to 240 tries, and the searches nested in it up to 160 and 80.
    for (int tries = 0; tries < triesPerPotWanted * wanted && best.pots < wanted; ++tries) {
        const Shot shot = tryFor(table, random);
        const auto after = afterShot(table, shot);
        if (!after)
            continue;
        // A shot counts as one pot however many balls it sank, and a finished game counts as the
        // whole run wanted.
        int pots = after->state().isGameEnd() ? wanted : after->state().ballPotted > 0;
        if (pots > 0 && pots < wanted) {
            after->resetTurn();
            // The nested search gives -1 when it finds only fouls. Without the max that would
            // cancel the pot just made.
            pots += std::max(0, longestRun(*after, wanted - 1, random).pots);
        }
        // A legal shot without a pot scores 0 and so beats the initial -1. On a tie the earlier
        // shot stays.
        if (pots > best.pots)
            best = {shot, pots};
    }
    return best;
}

} // namespace

double rotationTowards(Vec2 from, Vec2 to)
{
    return rotationOf(to - from);
}

Vec2 legalPlace(const ISimulator& table, Random& random)
{
    return table.getSimBallPlace([&] { return random.real(); });
}

Shot pottingShot(const ISimulator& table, Random& random)
{
    Shot shot{.rotation = random.between(-180, 180),
              .impulse = random.between(1000, 2400),
              .place = legalPlace(table, random)};
    // With the ball in hand the cue ball is not yet where it will be struck from, so aiming from
    // its position would mean nothing and the random rotation stays.
    if (table.state().isWaitingPlace())
        return shot;

    Nobody nobody;
    const Vec2 white = table.cueBall().position();
    if (const auto aim = makeRobot(table, nobody, [&] { return random.real(); })->guideCrossHairPos()) {
        shot.rotation = rotationTowards(white, *aim);
    } else if (const auto ball =
                   std::ranges::find_if(table.allBalls(), [&](auto* each) { return isOn(*each, table); });
               ball != table.allBalls().end()) {
        // Aims full at the first such ball in the table's order, even if others are in between. If
        // there is none, the random rotation stays.
        shot.rotation = rotationTowards(white, (*ball)->position());
    }
    return shot;
}

Shot missedShot(const ISimulator& table)
{
    // The fixed seed makes the place the same on every call for the same table.
    Random random(1);
    return {.rotation = -90, .impulse = 0, .place = legalPlace(table, random)};
}

Shot inOffShot(const ISimulator& table)
{
    // Whatever power the cue gives near the one asked for.
    const auto goesDown = [&](double rotation, double impulse) {
        const auto after = judgedCopy(table, {.rotation = rotation, .impulse = impulse});
        return after->state().isWhitePotted() && !after->cueBall().ballCollision();
    };
    for (double rotation = -180; rotation < 180; rotation += 0.5) {
        // The same line must work at 1500, 2500 and 3500, so the shot at 2500 still goes down if
        // the cue stops somewhat above or below it.
        if (goesDown(rotation, 1500) && goesDown(rotation, 2500) && goesDown(rotation, 3500))
            return {.rotation = rotation, .impulse = 2500};
    }
    throw std::runtime_error("No in-off from here");
}

Shot searchedShot(const ISimulator& table, Random& random)
{
    const Run run = longestRun(table, 3, random);
    return run.pots < 0 ? pottingShot(table, random) : run.first;
}

int playOut(ISimulator& table, const Shot& shot)
{
    if (table.state().isWaitingPlace())
        table.placeCueBall(toMetres(shot.place).x, toMetres(shot.place).y);
    table.setSpin(shot.spin.x, shot.spin.y);
    table.strike(shot.rotation, shot.impulse);
    int frames = 0;
    // Counts the updates made while the shot is in play, including the one that ends it.
    for (; table.state().isInturn(); ++frames)
        table.update();
    return frames;
}

} // namespace brix::test
