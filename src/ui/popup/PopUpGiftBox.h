#pragma once

#include "profile/ArchManager.h"
#include "ui/widget/Dialog.h"

namespace brix {

enum class Gift { Newbie, Daily, Secret, Video, Trial };

Gift giftOf(Bonus bonus);

/// Presents one gift and pays it when the player claims it.
class PopUpGiftBox final : public Dialog {
public:
    /// `onEnd` runs once the box has closed, except after a trial cue, which leads to the player's cues.
    PopUpGiftBox(Services& services, Gift gift, Callback onEnd = {});

private:
    void addContents();
    void lendTrialCue();
    void claim();

    Gift m_gift;
    Callback m_onEnd;
};

} // namespace brix
