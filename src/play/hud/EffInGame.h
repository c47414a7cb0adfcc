#pragma once

#include "stage/Clip.h"
#include "ui/Services.h"

namespace brix {

/// The announcement that ends a training or a match, or marks a great moment. It runs by itself for about
/// three and a half seconds and then calls `onEnd`.
class EffInGame final : public Clip {
public:
    enum class Kind { SnookerTask, QuickFire, Match, Century, Maximum, Clearance };

    EffInGame(Services& services, Kind kind, bool won, Callback onEnd = {});
};

} // namespace brix
