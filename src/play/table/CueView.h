#pragma once

#include "engine/sim/Cue.h"
#include "stage/Band.h"
#include "stage/Picture.h"

namespace brix {

class PowerBar;

/// The cue with its shadow, the power meter beside it and the long one at the foot of the screen.
class CueView final : public Clip {
public:
    explicit CueView(Clip& parent);

    void mirror(const Cue& cue);

private:
    /// A picture shown by a band, turned about a point on the cue ball so that its x axis runs along the cue.
    struct Laid {
        Picture& picture;
        Band& band;
        QPointF pivot;
        double degrees = 0;
        /// Where the picture lies in the turned frame.
        QPointF offset;
        /// Nothing is drawn at the picture's edges, so its turned rectangle needs no smoothing.
        bool clearEdges = false;
    };

    void showArt(int cueId);
    Laid lay(const QString& name, Picture& picture, Laid CueView::*self, bool clearEdges);
    static void place(Laid& laid, bool visible, Vec2 pivot, double degrees, QPointF offset);
    static void paintLaid(QPainter& painter, const Laid& laid);

    std::optional<int> m_cueId;
    Laid m_shadow;
    Laid m_stick;
    Laid m_powerMeter;
    PowerBar& m_longMeter;
};

} // namespace brix
