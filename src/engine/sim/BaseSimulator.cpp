// The table's balls, its frame and its turn states. BaseSimulatorInput.cpp holds what players do to it.

#include "engine/sim/BaseSimulator.h"

#include "engine/sim/BallStateText.h"
#include "engine/sim/Contacts.h"

namespace brix {
namespace {

/// Metres per second along either axis above which a ball counts as fast.
constexpr double fastSpeed = 2;

/// The cloth's grip on a slow ball, on top of the world's damping: the share of its velocity that a ball
/// keeps each frame while the square of its speed is below the bound.
struct SpeedBand {
    double bound;
    double kept;
};
// Bounds must rise, since the first match wins. By this grip alone a speed of 0.6 (square 0.36)
// falls to 0.33, 0.18 and just under 0.1, and is then set to 0. From a square of 10 up the
// velocity is left alone.
constexpr SpeedBand speedBands[] = {{0.01, 0}, {0.5, 0.55}, {1, 0.65}, {5, 0.85}, {10, 0.95}};

void updateVelocity(Body& body)
{
    const double speedSquared = body.velocity.lengthSquared();
    for (const SpeedBand& band : speedBands) {
        if (speedSquared < band.bound) {
            body.velocity = body.velocity * band.kept;
            return;
        }
    }
}

Arena arenaOf(const TableGeometry& table)
{
    const auto inMetres = [](Circle circle) {
        return Circle{toMetres(circle.centre), circle.radius * Const::physScale};
    };
    const Box open = playingArea.shrunk(2 * table.ballRadius);
    Arena arena{.ballRadius = table.ballRadius * Const::physScale,
                .openSpace = {toMetres(open.topLeft), toMetres(open.bottomRight)}};
    std::ranges::transform(table.jaws, std::back_inserter(arena.jaws), inMetres);
    std::ranges::transform(table.pockets, std::back_inserter(arena.pockets), inMetres);
    for (const auto& [from, to] : table.cushions)
        arena.cushions.push_back({toMetres(from), toMetres(to)});
    return arena;
}

bool holds(const std::vector<BallBase*>& balls, const BallBase* ball)
{
    return std::ranges::find(balls, ball) != balls.end();
}

} // namespace

// Members are built in the order of their declaration, so m_geometry is ready for arenaOf. The
// guide is handed a table that is still under construction and has no cue ball yet.
BaseSimulator::BaseSimulator(SimType type, const TableSetup& setup)
    : m_type(type)
    , m_geometry(tableGeometry(type))
    , m_tableID(setup.tableID)
    , m_secondsPerBreak(setup.secondsPerBreak)
    , m_listener(setup.listener ? setup.listener : &m_noListener)
    , m_world(arenaOf(m_geometry))
    , m_cue(setup.cue)
    , m_guide(*this, setup.enableGuide)
{}

double BaseSimulator::fitScale(double screenWidth, double screenHeight)
{
    return std::min(screenWidth / Const::skinWidth, screenHeight / Const::skinHeight);
}

// Searches m_balls alone, so a ball taken out of the game gives null even while m_ownedBalls still
// keeps it.
BallBase* BaseSimulator::getBallByIndex(int index) const
{
    const auto found = std::ranges::find(m_balls, index, &BallBase::index);
    return found == m_balls.end() ? nullptr : *found;
}

void BaseSimulator::addCueBall(Vec2 position)
{
    auto ball = std::make_unique<BallWhite>(position, m_geometry);
    m_cueBall = ball.get();
    addBall(std::move(ball));
}

void BaseSimulator::addBall(std::unique_ptr<BallBase> ball)
{
    m_world.add(ball->body());
    // The plain pointer is taken before the move below empties `ball`. It stays valid when
    // m_ownedBalls grows, because the ball itself does not move.
    m_balls.push_back(ball.get());
    m_ownedBalls.push_back(std::move(ball));
}

void BaseSimulator::respotBall(BallBase& ball, Vec2 metres)
{
    ball.respotAt(metres);
    m_world.unsettle();
}

// The ball is not freed here: m_inBalls may still point to it, and resetTurn clears that list
// before it frees the ball.
void BaseSimulator::removeBall(BallBase& ball)
{
    m_world.remove(ball.body());
    std::erase(m_balls, &ball);
}

void BaseSimulator::run(bool place)
{
    if (m_destroyed)
        return;
    if (place)
        preparePlace(m_geometry.openingArea);
    else
        startCrossHair(false);
    m_running = true;
}

void BaseSimulator::destroy()
{
    m_destroyed = true;
    m_running = false;
    // removeBall erases from m_balls, so the loop takes the last ball each time and holds no
    // iterator.
    while (!m_balls.empty())
        removeBall(*m_balls.back());
}

void BaseSimulator::update()
{
    if (!m_running)
        return;
    // Drops run before the physics, so a ball potted in this step gets its first drop frame on the
    // next update.
    updateDrops();
    updatePhysics();
    switch (m_state.state) {
    case TurnState::WaitingPlace: updatePlacing(); break;
    case TurnState::CrossHair: updateAiming(); break;
    case TurnState::SettingPower: m_cue.setPower(); break;
    case TurnState::Inturn: updateShot(); break;
    default: break;
    }
}

void BaseSimulator::updateDrops()
{
    for (BallBase* ball : m_inBalls) {
        // The order of the tests matters: updateDrop advances the counter, so it must run once a
        // frame for the cue ball too, which only goes without the effect.
        if (ball->tweening() && ball->updateDrop() && !ball->isCueBall())
            m_observer->onPocketEffect(ball->position());
    }
}

void BaseSimulator::updatePhysics()
{
    Contacts contacts{*this};
    m_world.step(Const::timeStep, contacts);
    for (BallBase* ball : contacts.potted()) {
        if (!holds(m_inBalls, ball))
            m_inBalls.push_back(ball);
        morePottedBall(*ball);
        m_observer->onPocketHit(!ball->isCueBall());
        m_listener->onBallPotted(*ball);
    }

    bool anyFast = false;
    for (BallBase* ball : m_balls) {
        Body& body = ball->body();
        if (!body.moving())
            continue;
        updateVelocity(body);
        // Comes after the grip, so that a ball rolls by the velocity it has kept.
        ball->updatePhysics();
        anyFast |= std::abs(body.velocity.x) > fastSpeed || std::abs(body.velocity.y) > fastSpeed;
    }
    // This can only clear the flag. The axes are tested singly, so a ball at 1.9 along both, about
    // 2.7 in all, is not fast.
    m_ballStruck &= anyFast;
}

void BaseSimulator::updateShot()
{
    m_guide.clear();
    // Applied before the test for movement, so that an impulse from a contact in this frame's step
    // counts before the shot can end.
    m_cueBall->updateSpin();
    if (std::ranges::any_of(m_balls, [](const BallBase* ball) { return ball->body().moving(); }) ||
        std::ranges::any_of(m_inBalls, &BallBase::tweening))
        return;
    m_cueBall->setSpin({});
    m_cueBall->body().stop();
    // Both texts are written before the listener hears of the end, as the rules it then applies
    // may respot or remove balls.
    m_activeBallsDesc = writeActiveBalls(m_balls);
    m_pottedBallsDesc = writePottedBalls(m_inBalls);
    // Set before the call, because the listener may go straight on to resetTurn, whose new state
    // would otherwise be overwritten.
    m_state.state = TurnState::TurnOver;
    m_listener->onTurnOver();
}

void BaseSimulator::resetTurn()
{
    for (BallBase* ball : m_balls)
        ball->reset();
    m_guide.setGuideNone();
    // The verdict is read here, ahead of the state's reset below. A cue ball that is not active is
    // taken in hand whatever the verdict.
    if (m_state.isWhitePotted() || m_state.isWaitingPlace() || !m_cueBall->active())
        preparePlace(m_geometry.foulArea);
    else
        startCrossHair(false);
    m_state.reset();
    m_inBalls.clear();
    // Runs after m_inBalls is cleared, so that no pointer there outlives its ball. The cue ball is
    // kept in any case, since m_cueBall points to it.
    std::erase_if(m_ownedBalls,
                  [this](const auto& ball) { return !ball->isCueBall() && !holds(m_balls, ball.get()); });
}

void BaseSimulator::preparePlace(PlaceArea area)
{
    m_cueBall->placeStart(m_geometry.white);
    // The area is set before the listener is called, so it can already be read there. The turn
    // state changes only after the call.
    m_placeArea = area;
    m_listener->onWaitingPlace();
    m_state.state = TurnState::WaitingPlace;
}

void BaseSimulator::startCrossHair(bool justPlaced)
{
    // Without an area the table is out of placing mode. The listener hears of aiming only when it
    // follows a placement, not when a turn starts with it.
    m_placeArea = PlaceArea::None;
    if (justPlaced)
        m_listener->onStartCross();
    m_state.state = TurnState::CrossHair;
    m_crosshairStart = true;
}

bool BaseSimulator::reArrange(std::string_view activeDesc, std::string_view pottedDesc)
{
    // Both texts are read in full before anything changes, which is what leaves the table
    // untouched on failure.
    const auto positions = readActiveBalls(activeDesc);
    const auto pottedIndexes = readPottedBalls(pottedDesc);
    if (!positions || !pottedIndexes)
        return false;

    // The peer's order is taken too, since it decides which colour is re-spotted first.
    std::vector<BallBase*> potted;
    for (const int index : *pottedIndexes) {
        BallBase* ball = getBallByIndex(index);
        if (ball && !holds(potted, ball))
            potted.push_back(ball);
    }
    // With 3 and 5 potted here and [5,0] from the peer, 3 is reported as lost, 5 is left alone,
    // and 0 is pocketed and reported. The list becomes 5, 0.
    for (const BallBase* ball : m_inBalls) {
        if (!holds(potted, ball))
            lessPottedBall(*ball);
    }
    for (BallBase* ball : potted) {
        if (holds(m_inBalls, ball))
            continue;
        ball->fakeOnPocket();
        morePottedBall(*ball);
    }
    m_inBalls = std::move(potted);

    // Comes last, since this is what brings a ball that the peer did not pot back from its pocket.
    for (const auto& [index, metres] : *positions) {
        if (BallBase* ball = getBallByIndex(index))
            respotBall(*ball, metres);
    }
    return true;
}

} // namespace brix
