/*
 * Advances timed changes of clip properties by counting frames, not by measuring time. A tween is
 * built up through chained calls and then driven by its tweener, which waits out the delay, takes
 * contested properties from tweens already running, starts it and writes eased values until it
 * ends. Ended tweens are only marked at first and erased once the frame's loop is over, so
 * callbacks may add or stop tweens meanwhile.
 */
#include "stage/Tween.h"

#include "stage/Clip.h"

#include <algorithm>
#include <cmath>

namespace brix {
namespace {

// Absorbs floating-point error: with a delay of 0.1 and a length of 0.2, frame 18 gives 0.3 - 0.1,
// a hair under 0.2, and the tween would end a frame late.
constexpr double roundingSeconds = 1e-9;

} // namespace

Tween::Tween(Clip& clip, double seconds)
    : m_clip(&clip)
    , m_seconds(seconds)
{}

Tween& Tween::each(std::function<void(double)> apply)
{
    m_each = std::move(apply);
    return *this;
}

Tween& Tween::delay(double seconds)
{
    m_delay = seconds;
    return *this;
}

Tween& Tween::ease(Ease ease)
{
    m_ease = ease;
    return *this;
}

Tween& Tween::onStart(Callback callback)
{
    m_onStart = std::move(callback);
    return *this;
}

Tween& Tween::then(Callback callback)
{
    m_then = std::move(callback);
    return *this;
}

Tween& Tween::move(Property property, double to)
{
    // This starting value is provisional, as `start` reads it again; until then `peakScale` goes
    // by it.
    m_tracks.push_back({property, read(property), to});
    return *this;
}

double Tween::read(Property property) const
{
    switch (property) {
    case Property::X: return m_clip->x();
    case Property::Y: return m_clip->y();
    case Property::Scale: return m_clip->scale();
    case Property::Rotation: return m_clip->rotation();
    case Property::Opacity: return m_clip->opacity();
    }
    return 0;
}

void Tween::write(Property property, double value)
{
    switch (property) {
    case Property::X: return m_clip->setX(value);
    case Property::Y: return m_clip->setY(value);
    case Property::Scale: return m_clip->setScale(value);
    case Property::Rotation: return m_clip->setRotation(value);
    case Property::Opacity: return m_clip->setOpacity(value);
    }
}

bool Tween::isLive() const
{
    return !m_ended && m_clip && !m_clip->isRemoved();
}

void Tween::start()
{
    m_started = true;
    for (Track& track : m_tracks)
        track.from = read(track.property);
    runIfSet(m_onStart);
}

void Tween::yieldTo(const Tween& newer)
{
    // A tween still in its delay keeps its tracks. This also spares `newer` itself, which yields
    // before it is marked as started.
    if (!m_started || m_clip != newer.m_clip)
        return;
    const auto taken = std::erase_if(m_tracks, [&](const Track& track) {
        return std::ranges::count(newer.m_tracks, track.property, &Track::property) > 0;
    });
    // Ends only a tween that just lost its last track. One that never had any, used as a timer for
    // its `then`, runs on, as does one with an `each`.
    m_ended = m_ended || (taken > 0 && m_tracks.empty() && !m_each);
}

void Tween::advance()
{
    const double elapsed = static_cast<double>(m_frames) / Clock::frameRate - m_delay;
    // A length of 0 ends on the first call, so the division below is never reached with it.
    m_ended = elapsed + roundingSeconds >= m_seconds;
    const QEasingCurve curve(static_cast<QEasingCurve::Type>(m_ease));
    // The last frame uses exactly 1, so the properties land on their targets. Before that, BackOut
    // passes 1 and carries the values beyond them.
    const double progress = m_ended ? 1 : curve.valueForProgress(elapsed / m_seconds);

    for (const Track& track : m_tracks)
        write(track.property, std::lerp(track.from, track.to, progress));
    if (m_each)
        m_each(progress);
    if (m_ended)
        runIfSet(m_then);
}

Tween& Tweener::add(Clip& clip, double seconds)
{
    return *m_tweens.emplace_back(std::make_unique<Tween>(clip, seconds));
}

void Tweener::advance()
{
    // By index, because callbacks add tweens; those begin on the next frame.
    for (std::size_t index = 0, count = m_tweens.size(); index < count; ++index) {
        // The reference holds while callbacks grow the vector, because the tweens live on the
        // heap.
        Tween& tween = *m_tweens[index];
        // Frames count during the delay too: a delay of 0.5 lets the tween start on frame 30.
        ++tween.m_frames;
        if (!tween.isLive() || tween.m_frames < (tween.m_delay - roundingSeconds) * Clock::frameRate)
            continue;
        if (!tween.m_started) {
            for (const auto& other : m_tweens)
                other->yieldTo(tween);
            tween.start();
        }
        // Asked again, since `onStart` may have stopped the tween or removed its clip.
        if (tween.isLive())
            tween.advance();
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->isLive(); });
}

void Tweener::stop(const Clip& clip)
{
    // Only marks them, which keeps the indices of a running `advance` valid. Their `then` is not
    // called.
    for (const auto& tween : m_tweens)
        tween->m_ended = tween->m_ended || tween->m_clip == &clip;
}

bool Tweener::isIdle() const
{
    return std::ranges::none_of(m_tweens, [](const auto& tween) { return tween->isLive(); });
}

bool Tweener::isTweening(const Clip& clip) const
{
    return std::ranges::any_of(m_tweens,
                               [&](const auto& tween) { return tween->m_clip == &clip && tween->isLive(); });
}

bool Tweener::isTweeningWithin(const Clip& holder) const
{
    return std::ranges::any_of(m_tweens, [&](const auto& tween) {
        // `isLive` comes first, as the clip pointer is null once the clip is destroyed.
        return tween->isLive() && tween->m_clip != &holder && holder.isAncestorOf(tween->m_clip);
    });
}

std::optional<double> Tweener::peakScale(const Clip& clip) const
{
    std::optional<double> peak;
    for (const auto& tween : m_tweens) {
        if (tween->m_ended || tween->m_clip != &clip)
            continue;
        for (const Tween::Track& track : tween->m_tracks) {
            // Both ends count, so shrinking from 1.2 to 0.8 gives 1.2. Tweens still waiting out
            // their delay are included.
            if (track.property == Tween::Property::Scale)
                peak = std::max({peak.value_or(0), track.from, track.to});
        }
    }
    return peak;
}

} // namespace brix
