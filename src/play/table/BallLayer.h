#pragma once

#include "engine/sim/BaseSimulator.h"
#include "stage/Clip.h"

#include <map>

namespace brix {

class Sphere;

/// Every ball of a table, above all their shadows. A ball's clip is named "ball" and its index.
class BallLayer final : public Clip {
public:
    explicit BallLayer(Clip& parent);

    void mirror(const ISimulator& table);

private:
    struct Shown {
        Clip& shadow;
        Sphere& sphere;
    };

    const Shown& shownFor(const BallBase& ball, SimType type);

    Clip& m_shadows = add<Clip>("shadows");
    std::map<int, Shown> m_byIndex;
};

} // namespace brix
