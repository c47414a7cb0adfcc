// What players do to a table: through the pointer, or through actions.

#include "engine/sim/BaseSimulator.h"

#include <limits>

namespace brix {
namespace {

/// Far beyond any cue and the rim of the spin control. They keep a peer's numbers from wrecking the physics.
constexpr double impulseLimit = 20000;
constexpr Box spinLimits{{-2, -2}, {2, 2}};

/// A robot draws this often for a clear spot before it searches a grid with this pitch, in pixels.
constexpr int robotPlaceDraws = 20;
constexpr double robotPlacePitch = 5;

} // namespace

// Only a change of `on` ends a drag; a repeated call with the same value leaves a held pointer as
// it is.
void BaseSimulator::setInputOn(bool on)
{
    // The release of a drag that the shot clock cut short never arrives.
    if (on != m_inputOn) {
        m_mouseDown = false;
        m_cueBall->abandonDrag();
        m_cue.upDateMouseUp();
    }
    m_inputOn = on;
    m_adjustPanel.release();
    if (!on)
        m_adjustPanel.disable();
}

void BaseSimulator::setTunning(bool on)
{
    m_tunning = on;
    m_adjustPanel.release();
    if (!on)
        m_adjustPanel.disable();
}

// A power press counts only while the cross-hair may move and no shot has been struck. At other
// times it is taken as an ordinary press and starts a drag.
void BaseSimulator::onMouseDown(bool power)
{
    if (power && !m_ballStruck && m_state.isUpdateCrossHair()) {
        m_listener->onPowerDown();
        m_state.state = TurnState::SettingPower;
        m_adjustPanel.disable();
    } else {
        m_mouseDown = true;
    }
}

// Ends the drag in any state, and goes on only if power was being set: a cancel returns to aiming
// with an empty meter.
void BaseSimulator::onMouseUp(bool isStrike)
{
    m_adjustPanel.release();
    m_cue.upDateMouseUp();
    m_cueBall->onMouseUped();
    m_mouseDown = false;
    if (!m_state.isSettingPower())
        return;
    if (!isStrike) {
        m_listener->onCancelPower();
        m_state.state = TurnState::CrossHair;
        m_cue.cancelSetPower();
    } else if (!m_ballStruck) {
        // Both values are read before `strike` runs, because it empties the meter through
        // `onStrikeEnd`.
        strike(m_cue.rotation(), m_cue.impulseAmount());
    }
}

void BaseSimulator::updatePlacing()
{
    if (!m_inputOn)
        return;
    if (m_mouseDown) {
        m_cueBall->place(m_pointer, [this](Vec2 spot) { return isLegalSpot(spot); });
    } else if (m_cueBall->placeBallFlag()) {
        startCrossHair(true);
        m_cueBall->activate();
        m_world.unsettle();
    }
}

void BaseSimulator::updateAiming()
{
    if (!m_inputOn)
        return;
    const std::optional<Vec2> aimPoint = m_guide.updateGuide(crossHair(), m_cue.cueVisible());
    // `aimPoint` is set only when the aim meets a ball, since the fine step is measured at the
    // ghost ball. While a side of the panel is held, the return below keeps the pointer from
    // turning the cue as well.
    if (m_tunning && aimPoint) {
        m_adjustPanel.enableAjust(m_cue.rotation());
        if (m_adjustPanel.adjustType() != AdjustType::None) {
            m_cue.microAdjust(*aimPoint, ballRadius(), m_adjustPanel.adjustType() == AdjustType::Left);
            return;
        }
    } else {
        m_adjustPanel.disable();
    }
    if (m_crosshairStart) {
        m_crosshairStart = false;
        // A cue ball that a new rack has landed on must be where it will be struck from.
        m_world.settle();
        m_cue.initShow(m_cueBall->position());
    }
    // The guide has already been updated, so a turn made here shows at its next update. With the
    // power bars up, a drag leaves the aim alone.
    if (m_mouseDown && !m_cue.powerVisible())
        m_cue.updateFrame(m_pointer);
}

bool BaseSimulator::isLegalSpot(Vec2 spot) const
{
    // Balls that just touch may measure a hair under two radii apart; this slack keeps such a spot
    // legal.
    constexpr double roundingPixels = 1e-9;
    return canPlaceCueBall(spot) && std::ranges::none_of(m_balls, [&](const BallBase* ball) {
               return !ball->isCueBall() &&
                      distance(ball->position(), spot) < 2 * ballRadius() - roundingPixels;
           });
}

// Takes the first legal draw. Failing that, it takes the legal grid point nearest the last draw,
// and if the grid has none either, the last draw itself.
Vec2 BaseSimulator::getSimBallPlace(const Chance& chance) const
{
    const Box box = robotPlaceBox();
    Vec2 wish;
    for (int draw = 0; draw < robotPlaceDraws; ++draw) {
        // Braces evaluate from left to right, so the first number drawn is x and the second y.
        wish = box.topLeft + Vec2{box.size().x * chance(), box.size().y * chance()};
        if (isLegalSpot(wish))
            return wish;
    }

    Vec2 nearest = wish;
    double least = std::numeric_limits<double>::infinity();
    for (double x = playingArea.topLeft.x; x < playingArea.bottomRight.x; x += robotPlacePitch) {
        for (double y = playingArea.topLeft.y; y < playingArea.bottomRight.y; y += robotPlacePitch) {
            const double away = distance({x, y}, wish);
            // `isLegalSpot` goes through the balls, so it is asked only about points nearer than
            // the best so far.
            if (away < least && isLegalSpot({x, y})) {
                nearest = {x, y};
                least = away;
            }
        }
    }
    return nearest;
}

// False means unreadable numbers, in which case nothing is called, or a failed rearrangement.
// Codes without numbers give true even when the state lets them do nothing.
bool BaseSimulator::perform(const SimAction& action)
{
    using enum SimAction::Code;
    const auto withNumbers = [&](void (BaseSimulator::*call)(double, double)) {
        const std::optional<Vec2> numbers = action.numbers();
        if (numbers)
            (this->*call)(numbers->x, numbers->y);
        return numbers.has_value();
    };
    switch (action.t) {
    case CrossPos: return withNumbers(&BaseSimulator::setCrossPos);
    case PlaceBall: return withNumbers(&BaseSimulator::placeCueBall);
    case Strike: return withNumbers(&BaseSimulator::strike);
    case CuePos: return withNumbers(&BaseSimulator::setSpin);
    case PowerDown: onMouseDown(true); break;
    case CancelPower: onMouseUp(false); break;
    case Turning: break;
    case Adjust: {
        const bool arranged = reArrange(action.p1, action.p2);
        applyRule();
        return arranged;
    }
    }
    return true;
}

void BaseSimulator::setSpin(double spinX, double spinY)
{
    // Rocker units become ball radii: 100 and -20 give 2.5 and -0.5, held to 2 and -0.5. The
    // listener still gets 100 and -20.
    m_cueBall->setSpin(spinLimits.clamp(Vec2{spinX, spinY} / Const::rockerRadius));
    m_listener->onSetSpin(spinX, spinY);
}

void BaseSimulator::setCrossPos(double x, double y)
{
    // The rotation is measured from the cue's position, so a hidden cue must first be moved to the
    // cue ball.
    if (!m_cue.cueVisible())
        m_cue.initShow(m_cueBall->position());
    m_cue.updateByPoint({x, y});
}

void BaseSimulator::placeCueBall(double x, double y)
{
    // `x` and `y` are metres here, unlike the pixels of `setCrossPos`, so the box is converted
    // before it clamps them.
    const Box onCloth = playingArea.shrunk(ballRadius());
    m_world.settle();
    respotBall(*m_cueBall, Box{toMetres(onCloth.topLeft), toMetres(onCloth.bottomRight)}.clamp({x, y}));
    startCrossHair(true);
}

void BaseSimulator::strike(double rotation, double impulse)
{
    impulse = std::clamp(impulse, 0.0, impulseLimit);
    // However few frames this table has had since the last shot, it starts from where its peer does.
    m_world.settle();
    // Set before the listener is told: it may call back while the state is still `SettingPower`,
    // and this flag stops a second strike.
    m_ballStruck = true;
    // The cue normalizes the angle, so the ball and the listener are given `m_cue.rotation()` and
    // not the argument.
    m_cue.setRotation(rotation);
    m_cueBall->strike(m_cue.rotation(), impulse, m_cue.maxImpulse());
    m_listener->onStrike(m_cue.rotation(), impulse);
    m_observer->onCueHit(std::min(impulse / m_cue.maxImpulse(), 1.0));
    m_cue.onStrikeEnd();
    m_state.state = TurnState::Inturn;
}

} // namespace brix
