#pragma once

#include "catalog/Achievements.h"
#include "ui/widget/Taps.h"

namespace brix {

/// One achievement, about its origin: its present stage, the progress and the reward to claim.
class ItemArchivement final : public Clip {
public:
    ItemArchivement(Clip& parent, Services& services, Taps& taps, ArchId id);

private:
    void fill();
    void addProgress(int stageNumber);

    Services& m_services;
    Taps& m_taps;
    ArchId m_id;
};

} // namespace brix
