#pragma once

#include "platform/Callback.h"

#include <QEasingCurve>
#include <QPointF>

#include <optional>
#include <vector>

namespace brix {

class Clip;

enum class Ease {
    QuadOut = QEasingCurve::OutQuad,
    QuadIn = QEasingCurve::InQuad,
    QuadInOut = QEasingCurve::InOutQuad,
    Linear = QEasingCurve::Linear,
    BackOut = QEasingCurve::OutBack,
    BounceOut = QEasingCurve::OutBounce,
};

/// Moves properties of a clip over time: `clip.tween(0.3).y(0).ease(Ease::BackOut).then(...)`.
///
/// It takes its starting values when its delay is over, and at that moment takes those properties away
/// from the clip's other running tweens. A tween left with none ends without its `then`, as does one
/// whose clip is removed.
class Tween {
public:
    Tween(Clip& clip, double seconds);

    Tween& x(double to) { return move(Property::X, to); }
    Tween& y(double to) { return move(Property::Y, to); }
    Tween& pos(QPointF to) { return x(to.x()).y(to.y()); }
    Tween& scale(double to) { return move(Property::Scale, to); }
    Tween& rotation(double toDegrees) { return move(Property::Rotation, toDegrees); }
    Tween& opacity(double to) { return move(Property::Opacity, to); }
    /// For anything else: `apply` gets the eased progress, 0 to 1, on every frame.
    Tween& each(std::function<void(double progress)> apply);

    Tween& delay(double seconds);
    Tween& ease(Ease ease);
    Tween& onStart(Callback callback);
    Tween& then(Callback callback);

private:
    friend class Tweener;

    enum class Property { X, Y, Scale, Rotation, Opacity };
    struct Track {
        Property property;
        double from;
        double to;
    };

    Tween& move(Property property, double to);
    double read(Property property) const;
    void write(Property property, double value);
    bool isLive() const;
    void start();
    void yieldTo(const Tween& newer);
    void advance();

    QPointer<Clip> m_clip;
    double m_seconds;
    double m_delay = 0;
    int m_frames = 0;
    bool m_started = false;
    bool m_ended = false;
    Ease m_ease = Ease::QuadOut;
    std::vector<Track> m_tracks;
    std::function<void(double)> m_each;
    Callback m_onStart;
    Callback m_then;
};

/// Runs the tweens of one stage, a sixtieth of a second each frame.
class Tweener {
public:
    Tween& add(Clip& clip, double seconds);
    void advance();
    void stop(const Clip& clip);

    bool isIdle() const;
    bool isTweening(const Clip& clip) const;
    /// Whether a part of the clip, or a part of a part, is.
    bool isTweeningWithin(const Clip& holder) const;
    /// The larger end of the scale tween that `clip` is in, if any.
    std::optional<double> peakScale(const Clip& clip) const;

private:
    std::vector<std::unique_ptr<Tween>> m_tweens;
};

} // namespace brix
