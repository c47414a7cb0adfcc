#include "driver/Shots.h"

#include "catalog/LocalLevelSettings.h"
#include "engine/physics/Angles.h"
#include "engine/robot/RobotBase.h"
#include "engine/sim/Const.h"
#include "engine/sim/SimSnooker.h"
#include "play/training/TaskJudge.h"

namespace brix::test {
namespace {

struct Nobody final : IActionReceiver {
    void input(const SimAction&) override {}
};

bool isOn(const BallBase& ball, const ISimulator& table)
{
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

/// A task's table after some shots. A table cannot be copied, so every try plays them all again.
struct Attempt {
    /// What a quick player needs to aim and strike.
    static constexpr int framesToPrepare = 3 * Const::framesPerSecond;

    Attempt(int level, const std::vector<Shot>& shots)
        : table({}, LocalLevelSettings::level(level).layout.value())
        , stats{.level = level}
    {
        table.run(LocalLevelSettings::level(level).isAllowPlace);
        for (const Shot& shot : shots)
            play(shot);
    }

    void play(const Shot& shot)
    {
        if (table.state().isWaitingPlace())
            table.placeCueBall(toMetres(shot.place).x, toMetres(shot.place).y);
        table.setSpin(shot.spin.x, shot.spin.y);
        table.strike(shot.rotation, shot.impulse);
        for (frames += framesToPrepare; table.state().isInturn(); ++frames)
            table.update();
        verdict = judgeTaskShot(table, stats);
        fouled = !table.state().isNoFoul();
        potted = table.state().ballPotted > 0;
        table.resetTurn();
    }

    SimSnooker table;
    SnookerTrainingStats stats;
    TaskVerdict verdict = TaskVerdict::GoesOn;
    bool fouled = false;
    bool potted = false;
    int frames = 0;
};

/// A ball that is on, sent towards a pocket, at a power and with a spin picked by chance.
Shot tryFor(const ISimulator& table, Random& random)
{
    std::vector<const BallBase*> targets;
    std::ranges::copy_if(table.allBalls(), std::back_inserter(targets),
                         [&](auto* ball) { return isOn(*ball, table); });
    const Vec2 place =
        table.state().isWaitingPlace() ? legalPlace(table, random) : table.cueBall().position();
    const Vec2 ball = targets.at(random.below(static_cast<int>(targets.size())))->position();
    const Vec2 pocket = table.geometry().pockets.at(random.below(6)).centre * 0.975;
    const Vec2 contact = ball + (ball - pocket) * (2 * table.ballRadius() / distance(ball, pocket));
    return {rotationTowards(place, contact),
            impulseAfter(10 + random.below(25)),
            {0, 24.0 * (random.below(3) - 1)},
            place};
}

/// The first shot found that passes or pots; failing that, one that at least keeps the attempt alive.
std::optional<Shot> nextShot(int level, const std::vector<Shot>& played, Random& random)
{
    const Attempt before(level, played);
    std::optional<Shot> safety;
    for (int tries = 0; tries < 120; ++tries) {
        const Shot shot = tryFor(before.table, random);
        Attempt after(level, played);
        after.play(shot);
        if (after.verdict == TaskVerdict::Failed || after.fouled)
            continue;
        if (after.verdict == TaskVerdict::Passed || after.potted)
            return shot;
        safety = shot;
    }
    return safety;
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
    if (table.state().isWaitingPlace())
        return shot;

    Nobody nobody;
    const Vec2 white = table.cueBall().position();
    if (const auto aim = makeRobot(table, nobody, [&] { return random.real(); })->guideCrossHairPos()) {
        shot.rotation = rotationTowards(white, *aim);
    } else if (const auto ball =
                   std::ranges::find_if(table.allBalls(), [&](auto* each) { return isOn(*each, table); });
               ball != table.allBalls().end()) {
        shot.rotation = rotationTowards(white, (*ball)->position());
    }
    return shot;
}

Shot missedShot(const ISimulator& table)
{
    Random random(1);
    return {.rotation = -90, .impulse = 0, .place = legalPlace(table, random)};
}

std::optional<std::vector<Shot>> solveTask(int level)
{
    constexpr int attempts = 200;
    constexpr std::size_t mostShots = 30;
    const TrainingLevel& task = LocalLevelSettings::level(level);
    Random random(static_cast<std::uint64_t>(level));
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::vector<Shot> shots;
        while (const auto shot = shots.size() < mostShots ? nextShot(level, shots, random) : std::nullopt) {
            shots.push_back(*shot);
            const Attempt result(level, shots);
            if (task.isTimerOn() && result.frames > task.levelMaxTime * Const::framesPerSecond)
                break;
            if (result.verdict == TaskVerdict::Passed)
                return shots;
        }
    }
    return std::nullopt;
}

} // namespace brix::test
