/*
 * Moves a ball between table, drop and pocket and works out how it looks on the way. Position,
 * scale and opacity all follow from one frame counter, so they cannot drift apart. goTo sets the
 * place, the counter and the body's solidity together and stops the body, so a change of place has
 * to go through it.
 */
#include "engine/sim/BallBase.h"

#include <numbers>

namespace brix {
namespace {

constexpr int dropFrames = 6;
constexpr double droppedScale = 0.25;

} // namespace

BallBase::BallBase(int index, BallColor color, Vec2 position, const TableGeometry& table)
    : m_body{.id = index, .position = toMetres(position)}
    , m_color(color)
    , m_radius(table.ballRadius)
{
    const double radiusInMetres = m_radius * Const::physScale;
    m_body.mass = table.ballDensity * std::numbers::pi * radiusInMetres * radiusInMetres;
}

Vec2 BallBase::position() const
{
    const Vec2 centre = toPixels(m_body.position);
    return centre + (m_pocket - centre) * dropProgress();
}

double BallBase::scale() const
{
    return 1 - (1 - droppedScale) * dropProgress();
}

double BallBase::alpha() const
{
    return 1 - dropProgress();
}

double BallBase::dropProgress() const
{
    // After 3 of 6 frames `left` is 0.5 and the progress 0.75, which gives a scale of 0.4375.
    const double left = 1 - static_cast<double>(m_dropFrame) / dropFrames;
    return 1 - left * left;
}

void BallBase::reset()
{
    m_hittedWall = false;
}

void BallBase::onPocket(Vec2 pocket)
{
    m_pocket = pocket;
    goTo(Place::Dropping);
}

bool BallBase::updateDrop()
{
    if (++m_dropFrame < dropFrames)
        return false;
    goTo(Place::Pocket);
    return true;
}

void BallBase::fakeOnPocket()
{
    // Must come before goTo, whose full counter makes position() return m_pocket.
    m_pocket = position();
    goTo(Place::Pocket);
}

void BallBase::respotAt(Vec2 metres)
{
    m_body.position = metres;
    goTo(Place::Table);
}

void BallBase::goTo(Place place)
{
    m_place = place;
    m_dropFrame = place == Place::Pocket ? dropFrames : 0;
    m_body.solid = place == Place::Table;
    m_body.stop();
}

} // namespace brix
