#pragma once

#include "stage/Clip.h"
#include "ui/Services.h"

#include <vector>

namespace brix {

enum class TapSound { Button, None };

/// What a tap on each part of a screen, a panel or a dialog does.
class Taps {
public:
    explicit Taps(Services& services);

    /// Parts are tried in the order in which they were given. One that is hidden, disabled or gone is
    /// passed over.
    void on(Clip& part, Callback action, TapSound sound = TapSound::Button);
    /// Runs the action of the first part at the stage point; false if there is none.
    bool run(QPointF point) const;

private:
    struct Target {
        QPointer<Clip> part;
        Callback action;
        TapSound sound;
    };

    Services& m_services;
    std::vector<Target> m_targets;
};

} // namespace brix
