/*
 * Moves balls by jumping from contact to contact. The constructor turns cushions into faces; a
 * step then finds the earliest contact, carries every body forward to that moment, lets the
 * contact change velocities, and repeats with the time that is left. Overlaps are undone apart
 * from this, by a budget of easing passes that is spent one per step or all at once. The bodies
 * belong to the caller, and the world holds only pointers to them.
 */
#include "engine/physics/World.h"

#include <limits>

namespace brix {
namespace {

constexpr double restitution = 0.85;
/// The share of its speed that a ball loses per second.
constexpr double linearDamping = 1;
/// Far more than a break needs. A jam that uses them up loses the rest of its step, so nothing tunnels.
constexpr int maxContactsPerStep = 512;
/// An approach or a graze smaller than this is a rounding error, and no contact.
constexpr double rounding = 1e-9;
// Later than any real time, so the `time < first.time` tests turn it down without a case of their
// own.
constexpr double never = std::numeric_limits<double>::infinity();

/// Metres: an overlap that is left alone, the gap that easing aims for, and its furthest push per pass.
constexpr double toleratedOverlap = 1e-6;
constexpr double easedGap = 0.005;
constexpr double maxPush = 0.1;
constexpr int maxEasingPasses = 600;

/// When a point at `offset` from a circle's centre enters the circle. Exact up to `within` seconds.
inline double timeOfImpact(Vec2 offset, Vec2 velocity, double radius, double within)
{
    // The squared distance is a quadratic in time, and its first root is the entry. With offset
    // (-0.25, 0), velocity (1, 0) and radius 0.05, the gap is 0.06 and the approach 0.25, so the
    // discriminant is 0.0025 and the time 0.06 / (0.25 + 0.05) = 0.2.
    const double gap = offset.lengthSquared() - radius * radius;
    const double approach = -offset.dot(velocity);
    // Leaving out the quadratic term only makes the circle seem nearer, so this cheap test drops
    // no contact that falls within the time.
    if (gap > 2 * approach * within || approach <= rounding)
        return never;
    const double speedSquared = velocity.lengthSquared();
    const double discriminant = approach * approach - speedSquared * gap;
    if (discriminant <= speedSquared * rounding)
        return never;
    // This form of the root adds where the usual one subtracts two nearly equal numbers, so it
    // stays accurate for tiny gaps. A negative gap, which is an overlap, counts as a contact right
    // now.
    return std::max(0.0, gap / (approach + std::sqrt(discriminant)));
}

/// Two balls on the very same spot part along the table.
Vec2 normalBetween(Vec2 from, Vec2 to)
{
    const double length = distance(from, to);
    return length > 0 ? (to - from) / length : Vec2{1, 0};
}

Vec2 surfaceVelocity(const Body& body, Vec2 arm)
{
    return body.velocity + arm.perpendicular() * body.angularVelocity;
}

} // namespace

World::World(Arena arena)
    : m_arena(std::move(arena))
{
    for (const auto& [from, to] : m_arena.cushions) {
        const Vec2 along = normalBetween(from, to);
        // The sign picks the perpendicular that points away from the origin, whichever way round
        // the segment is given.
        const Vec2 outward = along.perpendicular() * std::copysign(1.0, along.cross(from));
        // Pulling the limit in by a radius lets the ball be treated as a point: a face 1 m out and
        // a radius of 0.03 give 0.97.
        m_faces.push_back(
            {outward, from.dot(outward) - m_arena.ballRadius, along, from.dot(along), to.dot(along)});
    }
}

void World::add(Body& body)
{
    m_bodies.push_back(&body);
    unsettle();
}

void World::remove(const Body& body)
{
    std::erase(m_bodies, &body);
}

void World::step(double seconds, ContactListener& listener)
{
    if (m_easingPassesLeft > 0)
        easeOverlaps();
    // Damping acts once, before the contacts, since the closed form needs constant velocities
    // between them. The factor is positive only for steps shorter than a second.
    for (Body* body : m_bodies)
        body->velocity = body->velocity * (1 - linearDamping * seconds);

    for (int contacts = 0; contacts < maxContactsPerStep; ++contacts) {
        const Contact contact = firstContact(seconds);
        for (Body* body : m_bodies)
            body->position += body->velocity * contact.time;
        if (contact.kind == Contact::Kind::None)
            return;
        seconds -= contact.time;
        resolve(contact, listener);
    }
}

World::Contact World::firstContact(double within) const
{
    // A contact must come strictly before this time, so one at the very end waits for the next
    // step, and of two at the same moment the first found stays.
    Contact first{.time = within};
    const double reach = 2 * m_arena.ballRadius;
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        Body& body = *m_bodies[i];
        if (!body.moving())
            continue;
        for (std::size_t j = 0; j < m_bodies.size(); ++j) {
            const Body& other = *m_bodies[j];
            // A body measured against itself has no relative velocity, so it yields `never`.
            const double time =
                timeOfImpact(body.position - other.position, body.velocity - other.velocity, reach, within);
            if (time < first.time && other.solid)
                first = {time, Contact::Kind::Ball, &body, j};
        }
        const Box& open = m_arena.openSpace;
        // A box is convex, so a straight path with both ends inside never leaves it. Balls are
        // searched first because a contact with one may shorten that path.
        if (!open.contains(body.position) || !open.contains(body.position + body.velocity * first.time))
            sweepAgainstArena(body, first);
    }
    return first;
}

void World::sweepAgainstArena(Body& body, Contact& first) const
{
    const auto sweepCircles = [&](const std::vector<Circle>& circles, Contact::Kind kind) {
        for (std::size_t i = 0; i < circles.size(); ++i) {
            const Vec2 offset = body.position - circles[i].centre;
            const double reach = circles[i].radius + m_arena.ballRadius;
            const double time = timeOfImpact(offset, body.velocity, reach, first.time);
            if (time < first.time)
                first = {time, kind, &body, i};
        }
    };
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        const Face& face = m_faces[i];
        const double approach = body.velocity.dot(face.outward);
        if (approach <= rounding)
            continue;
        // A ball that is past the limit and still approaching gets time zero and is turned back at
        // once; one that moves away was skipped above.
        const double time = std::max(0.0, (face.limit - body.position.dot(face.outward)) / approach);
        if (time < first.time && face.spans(body.position + body.velocity * time))
            first = {time, Contact::Kind::Cushion, &body, i};
    }
    sweepCircles(m_arena.jaws, Contact::Kind::Jaw);
    sweepCircles(m_arena.pockets, Contact::Kind::Pocket);
}

void World::resolve(const Contact& contact, ContactListener& listener)
{
    Body& body = *contact.body;
    switch (contact.kind) {
    case Contact::Kind::Ball: bounceOffEachOther(body, *m_bodies[contact.other], listener); break;
    case Contact::Kind::Cushion: bounceOffWall(body, m_faces[contact.other].outward, listener); break;
    case Contact::Kind::Jaw:
        bounceOffWall(body, normalBetween(body.position, m_arena.jaws[contact.other].centre), listener);
        break;
    case Contact::Kind::Pocket:
        body.stop();
        body.solid = false;
        listener.onPocketContact(body, m_arena.pockets[contact.other].centre);
        break;
    case Contact::Kind::None: break;
    }
}

void World::bounceOffWall(Body& body, Vec2 normal, ContactListener& listener) const
{
    listener.onWallContact(body, normal, surfaceVelocity(body, normal * m_arena.ballRadius).length());
    // Read after the listener, which may have changed the velocity. An approach of 2 has 3.7 taken
    // off and becomes -1.7.
    const double approach = body.velocity.dot(normal);
    if (approach > 0)
        body.velocity -= normal * ((1 + restitution) * approach);
}

void World::bounceOffEachOther(Body& first, Body& second, ContactListener& listener) const
{
    const Vec2 normal = normalBetween(first.position, second.position);
    const Vec2 arm = normal * m_arena.ballRadius;
    // Must be measured before the velocities change below.
    const double speed = distance(surfaceVelocity(first, arm), surfaceVelocity(second, -arm));
    // With equal masses, one ball loses what the other gains. At 2 against a ball at rest, 1.85 is
    // handed over, which leaves 0.15 and 1.85: they part at 0.85 of the speed they met with.
    const double handedOver = (1 + restitution) / 2 * (first.velocity - second.velocity).dot(normal);
    first.velocity -= normal * handedOver;
    second.velocity += normal * handedOver;
    listener.onBallContact(first, second, normal, handedOver * first.mass, speed);
}

void World::unsettle()
{
    m_easingPassesLeft = maxEasingPasses;
}

void World::settle()
{
    while (m_easingPassesLeft > 0)
        easeOverlaps();
}

void World::easeOverlaps()
{
    bool moved = false;
    const double reach = 2 * m_arena.ballRadius;
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        Body& body = *m_bodies[i];
        if (!body.solid)
            continue;
        for (std::size_t j = i + 1; j < m_bodies.size(); ++j) {
            Body& other = *m_bodies[j];
            const double overlap = reach - distance(body.position, other.position);
            if (overlap <= toleratedOverlap || !other.solid)
                continue;
            // Each ball takes half: an overlap of 0.01 moves both by 0.0075 and leaves a gap of
            // 0.005.
            const Vec2 push =
                normalBetween(body.position, other.position) * std::min((overlap + easedGap) / 2, maxPush);
            body.position -= push;
            other.position += push;
            moved = true;
        }
        moved |= pushOutOfArena(body);
    }
    // A pass that moves nothing ends the easing early. Otherwise the budget does, even if the
    // balls cannot all fit.
    m_easingPassesLeft = moved ? m_easingPassesLeft - 1 : 0;
}

bool World::pushOutOfArena(Body& body) const
{
    if (m_arena.openSpace.contains(body.position))
        return false;
    const Vec2 before = body.position;
    for (const Face& face : m_faces) {
        const double overlap = body.position.dot(face.outward) - face.limit;
        if (overlap > toleratedOverlap && face.spans(body.position))
            body.position -= face.outward * overlap;
    }
    // Pockets push back too, for no ball may drop between shots.
    for (const auto* circles : {&m_arena.jaws, &m_arena.pockets}) {
        for (const auto& [centre, radius] : *circles) {
            const double overlap = radius + m_arena.ballRadius - distance(centre, body.position);
            if (overlap > toleratedOverlap)
                body.position += normalBetween(centre, body.position) * overlap;
        }
    }
    return body.position != before;
}

} // namespace brix
