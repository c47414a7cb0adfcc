#pragma once

#include <QLineF>

namespace brix {

/// A press or a release, in stage units. It goes to the clip under the pointer and then up its parents.
struct PointerEvent {
    /// A release farther than this from its press is a drag.
    static constexpr double maxTapTravel = 20;

    QPointF pos;
    /// Where the pointer last went down.
    QPointF pressPos;
    /// Set by a listener to keep the event from the clips above it in the tree.
    bool stopped = false;

    double travel() const { return QLineF(pressPos, pos).length(); }
    bool isTap() const { return travel() <= maxTapTravel; }
};

} // namespace brix
