#pragma once

#include "engine/sim/Cue.h"
#include "stage/Picture.h"

namespace brix {

class PowerBar;

/// The cue with its shadow, the power meter beside it and the long one at the foot of the screen.
class CueView final : public Clip {
public:
    explicit CueView(Clip& parent);

    void mirror(const Cue& cue);

private:
    void showArt(int cueId);

    std::optional<int> m_cueId;
    /// Both lie on the cue ball, turned so that the cue runs along their x axis.
    Clip& m_shadowPivot = add<Clip>({});
    Clip& m_pivot = add<Clip>({});
    Picture& m_shadow;
    Picture& m_stick;
    PowerBar& m_powerMeter;
    PowerBar& m_longMeter;
};

} // namespace brix
