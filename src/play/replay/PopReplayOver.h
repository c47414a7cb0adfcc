#pragma once

#include "ui/widget/Dialog.h"

namespace brix {

class PlayerData;

/// The end of a replay: who won, and the choice to leave or to watch again.
class PopReplayOver final : public Dialog {
public:
    PopReplayOver(Services& services, const PlayerData& pa, const PlayerData& pb, bool meWin, Callback exit,
                  Callback replay);
};

} // namespace brix
