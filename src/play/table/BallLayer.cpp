/*
 * Keeps a sphere and a shadow on screen for every ball of the simulator, matched by ball index.
 * Each mirror call first drops the clips of balls that are gone, then copies position, opacity,
 * scale and lighting from the rest, making clips for an index it does not hold. The simulator is
 * only read.
 */
#include "play/table/BallLayer.h"

#include "art/Paint.h"
#include "art/Sphere.h"
#include "engine/sim/BallPool8.h"
#include "ui/widget/TablePicture.h"

namespace brix {
namespace {

/// In ball radii.
constexpr double shadowRadius = 1.35;
constexpr double numberedShineOffset = 0.58;

QVector3D toVector(Vec3 axis)
{
    return {static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z)};
}

Sphere::Pose poseOf(const BallBase& ball)
{
    const auto* numbered = dynamic_cast<const BallPool8*>(&ball);
    if (!numbered)
        return {.shine = toPoint((ball.highlightPosition() - ball.position()) / ball.radius())};

    // The shine faces the lamp too, but keeps off the number.
    const Vec2 toLamp = Vec2{0, -60} - ball.position();
    const Orientation& axes = numbered->orientation();
    // The offset is in ball radii and grows with the distance to the lamp but stays below 0.58: 0
    // right at the lamp, about 0.41 at 20 units and 0.577 at 200. The 20 also keeps the divisor
    // from being zero.
    return {.shine = toPoint(toLamp * (numberedShineOffset / std::hypot(toLamp.length(), 20))),
            .right = toVector(axes.right),
            .down = toVector(axes.down),
            .front = toVector(axes.front)};
}

} // namespace

BallLayer::BallLayer(Clip& parent)
    : Clip(parent)
{}

void BallLayer::mirror(const ISimulator& table)
{
    // The clips are removed before their entry, which holds the references this layer reaches them
    // by.
    std::erase_if(m_byIndex, [&](const auto& entry) {
        if (table.getBallByIndex(entry.first))
            return false;
        entry.second.shadow.remove();
        entry.second.sphere.remove();
        return true;
    });
    for (const BallBase* ball : table.allBalls()) {
        const auto& [shadow, sphere] = shownFor(*ball, table.simType());
        shadow.setVisible(ball->lit());
        shadow.setPos(toPoint(ball->shadowPosition()));
        shadow.setOpacity(ball->alpha());
        sphere.setPos(toPoint(ball->position()));
        sphere.setScale(ball->scale());
        sphere.setOpacity(ball->alpha());
        Sphere::Pose pose = poseOf(*ball);
        pose.lit = ball->lit();
        sphere.setPose(pose);
    }
}

const BallLayer::Shown& BallLayer::shownFor(const BallBase& ball, SimType type)
{
    // The look is chosen once for an index, so a later change of colour does not show while the
    // ball stays on the table.
    if (const auto found = m_byIndex.find(ball.index()); found != m_byIndex.end())
        return found->second;

    const double reach = shadowRadius * ball.radius();
    const auto drawBlot = [reach](QPainter& painter) {
        const QGradientStops fade = {{0.45, rgb(0, 0.55)}, {0.75, rgb(0, 0.3)}, {1, rgb(0, 0)}};
        fillCircle(painter, {}, reach, radialGradient({}, reach, fade));
    };
    Picture& shadow = m_shadows.add<Picture>({}, centredBox(2 * reach, 2 * reach), drawBlot, "ball shadow");
    shadow.setSubPixel();

    const BallLook look =
        type == SimType::Snooker ? snookerBall(snookerValue(ball.color())) : poolBall(ball.index());
    Sphere& sphere = add<Sphere>("ball" + QString::number(ball.index()), look, ball.radius());
    return m_byIndex.emplace(ball.index(), Shown{shadow, sphere}).first->second;
}

} // namespace brix
