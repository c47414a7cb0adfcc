/*
 * Measures the speed and the accuracy of the table simulation without any user interface.
 * runEngine() times break shots, plays random games while looking for balls that ended up where
 * none can be, compares the guide's promised direction with the real one, and counts how often the
 * robot's aims are potted. The parts share runToRest() and, for single shots, twoBallTable(). The
 * random generators have fixed seeds, so runs of the same code play the same shots.
 */
#include "EngineBench.h"

#include "engine/physics/Angles.h"
#include "engine/robot/RobotBase.h"
#include "engine/sim/Tables.h"
#include "platform/Random.h"

#include <ctime>

namespace brix::bench {
namespace {

constexpr SimType allTypes[] = {SimType::Snooker, SimType::Pool8, SimType::Pool9};
/// A full strike is over in a tenth of this.
constexpr int endlessFrames = 3600;
constexpr double hardestImpulse = 4100;

/// Processor time, which other programs on the machine disturb less than they do the wall clock.
double secondsUsed()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Steps the table until the shot is over and gives the number of frames. At endlessFrames it gives
// up and leaves the balls moving, which countLostBalls() then reports.
int runToRest(ISimulator& table)
{
    int frames = 0;
    for (; table.state().isInturn() && frames < endlessFrames; ++frames)
        table.update();
    return frames;
}

double breakMicrosecondsPerFrame()
{
    double seconds = 0;
    long frames = 0;
    for (int round = 0; round < 500; ++round) {
        SimSnooker table;
        table.run(false);
        // Past the pink and into the side of the pack, a little differently each time.
        table.setCrossPos(214, -24 - round * 0.01);
        table.strike(table.cue().rotation(), 3100);
        // The clock starts after the table is built and the ball struck, so only the frames are
        // timed.
        const double start = secondsUsed();
        frames += runToRest(table);
        seconds += secondsUsed() - start;
    }
    return seconds * 1e6 / static_cast<double>(frames);
}

// Counts the active balls that still move, lie outside the playing area or overlap another active
// ball. A ball counts once however many of these hold, but two balls that overlap each other count
// as two.
int countLostBalls(const ISimulator& table)
{
    int lost = 0;
    for (const BallBase* ball : table.allBalls()) {
        const auto overlaps = [&](const BallBase* other) {
            return other != ball && other->active() &&
                   distance(other->position(), ball->position()) < 2 * ball->radius() - 0.01;
        };
        if (ball->active())
            lost += ball->body().moving() || !playingArea.contains(ball->position()) ||
                    std::ranges::any_of(table.allBalls(), overlaps);
    }
    return lost;
}

/// Plays games of random shots, a third of them on each table, and counts the balls that went astray.
long playRandomShots(long shots)
{
    Random random{1};
    long lost = 0;
    for (const SimType type : allTypes) {
        std::unique_ptr<ISimulator> table;
        // The division rounds up, so 100 shots become 34 on each of the three tables.
        for (long shot = 0; shot < (shots + 2) / 3; ++shot) {
            if (!table) {
                table = makeSimulator(type);
                table->setInputOn(false);
                table->run();
            }
            // While the table waits for the cue ball, it has to be placed before the next strike.
            if (table->state().isWaitingPlace()) {
                const Vec2 spot = toMetres(table->getSimBallPlace([&] { return random.real(); }));
                table->placeCueBall(spot.x, spot.y);
            }
            // A random direction, with a random share of the full radius below, keeps the spin
            // inside the circle of radius rockerRadius.
            const Vec2 spin = directionOf(random.between(-180, 180)) * Const::rockerRadius;
            const double reach = random.real();
            table->setSpin(spin.x * reach, spin.y * reach);
            const double rotation = random.between(-180, 180);
            table->strike(rotation, random.between(150, hardestImpulse));
            runToRest(*table);
            // Counted before applyRule(), so that the balls are judged as the shot left them.
            lost += countLostBalls(*table);
            table->applyRule();
            // A game that goes on keeps its table for the next shot. Otherwise the table is
            // dropped and the loop builds a new one.
            if (table->state().isTurnOver())
                table->resetTurn();
            else
                table.reset();
        }
    }
    return lost;
}

/// A running table with nothing on it but the cue ball and one ball that is on.
std::unique_ptr<ISimulator> twoBallTable(SimType type, Vec2 cueBall, Vec2 ball)
{
    auto table = makeSimulator(type);
    // Balls are taken from the back until two are left. The cue ball must therefore come first in
    // the list, as the last one is used as the object ball.
    while (table->allBalls().size() > 2)
        table->removeBall(*table->allBalls().back());
    table->respotBall(table->cueBall(), toMetres(cueBall));
    table->respotBall(*table->allBalls().back(), toMetres(ball));
    table->state().colorRequired = table->allBalls().back()->color();
    table->run(false);
    return table;
}

// Gives the worst angle between the direction that the guide draws for the object ball and the one
// it really takes. The object ball lies at the origin, so its position after the hit is also its
// direction.
double aimErrorDegrees()
{
    Random random{2};
    double worst = 0;
    for (const SimType type : allTypes) {
        for (int cut = -80; cut <= 80; ++cut) {
            // Goes from 150 to 4100 in 21 strengths. With 161 cuts and three tables that makes
            // 10143 shots.
            for (double impulse = 150; impulse <= hardestImpulse; impulse += 197.5) {
                const double rotation = random.between(-180, 180);
                // Where the cue ball's centre must be on contact: two radii behind the object
                // ball, seen along the line on which that ball should leave. With a cut of 0 this
                // lies straight on the line of the shot.
                const Vec2 ghost = directionOf(rotation + cut) * (-2 * tableGeometry(type).ballRadius);
                // The cue ball starts 20 to 160 units before the contact point, on the line of the
                // shot.
                const auto table =
                    twoBallTable(type, ghost - directionOf(rotation) * random.between(20, 160), {});
                table->setCrossPos(ghost.x, ghost.y);
                // One update after the new aim, before the guide's drawing is read.
                table->update();
                const Vec2 promised = table->guider().drawing().wedge.value().front();
                table->strike(table->cue().rotation(), impulse);
                const BallBase& ball = *table->allBalls().back();
                // Stops at the first frame in which the object ball has moved, before a cushion
                // can turn it.
                while (table->state().isInturn() && ball.position() == Vec2{})
                    table->update();
                // A shot that never reaches the ball has no direction to compare and is left out.
                if (ball.position() != Vec2{})
                    worst = std::max(worst, std::abs(angleBetween(promised, ball.position())));
            }
        }
    }
    return worst;
}

struct PotShare {
    /// Into a corner pocket, with the ball cut by less than 30 degrees: the shots a table is built to take.
    double cornerCutsUnder30;
    /// Into the pocket it was aimed at, over every shot that the robot would aim.
    double everyAim;
};

// Puts the two balls at random places, lets the robot choose its aim, plays that aim and sees
// whether the ball drops where it was meant to.
PotShare robotPotPercent()
{
    // The robot needs a receiver for its actions, but here it is only asked where it would aim.
    struct Nobody final : IActionReceiver {
        void input(const SimAction&) override {}
    } nobody;
    Random random{3};
    const auto anywhere = [&] { return Vec2{random.between(-420, 420), random.between(-180, 180)}; };
    struct Count {
        int played = 0;
        int potted = 0;
        double percent() const { return played == 0 ? 0 : 100.0 * potted / played; }
    } cornerCuts, every;
    for (int round = 0; round < 60000; ++round) {
        const Vec2 cueBall = anywhere();
        const Vec2 ball = anywhere();
        const auto table = twoBallTable(allTypes[round % 3], cueBall, ball);
        const auto ghost = makeRobot(*table, nobody, [&] { return random.real(); })->guideCrossHairPos();
        const double reach = 2 * table->ballRadius();
        // Leaves out layouts where the robot finds no aim, where the balls overlap from the start,
        // or where the aim is less than one radius from the object ball.
        if (!ghost || distance(cueBall, ball) <= reach || distance(*ghost, ball) < reach / 2)
            continue;
        const Vec2 heading = ball - *ghost;
        const auto offCourse = [&](const Circle& pocket) {
            return std::abs(angleBetween(heading, pocket.centre - ball));
        };
        // The robot gives only a point to aim at. The pocket it meant is taken to be the one whose
        // direction from the ball differs least from the ball's heading.
        const Circle pocket = std::ranges::min(table->geometry().pockets, {}, offCourse);
        // The middle pockets lie at x = 0, so any other x means a corner. The cut is the angle
        // between the cue ball's path to the contact point and the object ball's heading.
        const bool cornerCut = pocket.centre.x != 0 && std::abs(angleBetween(*ghost - cueBall, heading)) < 30;
        table->setCrossPos(ghost->x, ghost->y);
        table->strike(table->cue().rotation(), random.between(1500, 3000));
        runToRest(*table);
        const BallBase& object = *table->allBalls().back();
        // Being off the table is not enough: the ball must have ended within 1 unit of the centre
        // of the intended pocket, so a lucky pot elsewhere counts as a miss.
        const bool potted = !object.active() && distance(object.position(), pocket.centre) < 1;
        const auto note = [potted](Count& count) {
            ++count.played;
            count.potted += potted;
        };
        note(every);
        if (cornerCut)
            note(cornerCuts);
    }
    return {.cornerCutsUnder30 = cornerCuts.percent(), .everyAim = every.percent()};
}

} // namespace

// Gives true only if no ball went astray. Speed, aim error and pot rates are reported but do not
// affect the result.
bool runEngine(Amount shots)
{
    report("break_us_per_frame", breakMicrosecondsPerFrame());
    const long count = shots.value_or(100000);
    const double start = secondsUsed();
    const long lost = playRandomShots(count);
    // Divides by the processor time of the random games alone, so this line must come before the
    // other measurements.
    report("shots_per_s", std::floor(static_cast<double>(count) / (secondsUsed() - start)));
    report("aim_error_deg", aimErrorDegrees());
    report("escaped_balls", static_cast<double>(lost));
    const PotShare pots = robotPotPercent();
    report("robot_pot_corner_cuts_under_30deg_percent", pots.cornerCutsUnder30);
    report("robot_pot_every_aim_percent", pots.everyAim);
    return lost == 0;
}

} // namespace brix::bench
