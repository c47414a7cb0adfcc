#include "engine/sim/Contacts.h"

#include "engine/sim/BaseSimulator.h"

namespace brix {
namespace {

/// Metres per second below which a ball is nudged into a cushion, and does not rebound by the rule.
constexpr double creepSpeed = 0.1;
constexpr double creepImpulse = 0.3;
/// A cushion's face takes the same share of both components, so a ball leaves at the angle it came in at.
constexpr double cushionRebound = 0.75;
/// Pixels by which a contact point may miss the top or side of a ball and still count as a face's.
constexpr double faceTolerance = 5e-8;
constexpr double fullVolumeSpeed = 200;

double volumeAt(double speed)
{
    return std::min(speed / fullVolumeSpeed, 1.0);
}

} // namespace

Contacts::Contacts(BaseSimulator& table)
    : m_table(table)
{}

void Contacts::onWallContact(Body& body, Vec2 normal, double speed)
{
    BallBase& ball = ballOf(body);
    const auto isSquare = [&](double component) {
        return (1 - std::abs(component)) * ball.radius() < faceTolerance;
    };
    if (body.velocity.length() < creepSpeed)
        body.applyImpulse(normal * creepImpulse);
    else if (isSquare(normal.y))
        body.velocity = Vec2{body.velocity.x, -body.velocity.y} * cushionRebound;
    else if (isSquare(normal.x))
        body.velocity = Vec2{-body.velocity.x, body.velocity.y} * cushionRebound;
    ball.markWallHit();
    m_table.observer().onCushionHit(volumeAt(speed));
}

void Contacts::onBallContact(Body& first, Body& second, Vec2 normal, double impulse, double speed)
{
    BallWhite& cueBall = m_table.cueBall();
    if (&first == &cueBall.body())
        cueBall.onBallContact(ballOf(second).color(), normal, impulse);
    else if (&second == &cueBall.body())
        cueBall.onBallContact(ballOf(first).color(), -normal, impulse);
    m_table.observer().onBallHit(volumeAt(speed));
}

void Contacts::onPocketContact(Body& body, Vec2 pocket)
{
    BallBase& ball = ballOf(body);
    ball.onPocket(toPixels(pocket));
    m_potted.push_back(&ball);
}

BallBase& Contacts::ballOf(const Body& body)
{
    return *m_table.getBallByIndex(body.id);
}

} // namespace brix
