#pragma once

#include "ui/frame/IPopup.h"
#include "ui/widget/SlidingPanel.h"

namespace brix {

class Badge;

/// The two buttons at the right edge of an online match: sound clips and push-to-talk.
class PanelTalk final : public SlidingPanel {
public:
    explicit PanelTalk(Services& services);

    Clip& vchat() const { return m_vchat; }
    Clip& ptt() const { return m_ptt; }
    /// Opens the menu of clips, if one is left and none is playing.
    void vChat();

private:
    void send(const QString& clipName);

    int m_clipsLeft = 5;
    Clip& m_vchat;
    Clip& m_ptt;
    Badge& m_count;
};

/// Shows that the player is talking. It records from its construction to a moment after `deleteMe`.
class PanelMicphone final : public Clip {
public:
    explicit PanelMicphone(Services& services);

    void deleteMe();

private:
    Services& m_services;
};

/// The menu of sound clips. A press picks one, or outside the menu none.
class PopUpVChat final : public IPopup {
public:
    PopUpVChat(Services& services, std::function<void(const QString& clipName)> onChosen);

    void onMouseDown(const PointerEvent& event) override;
    void onMouseUp(const PointerEvent&) override {}

private:
    Services& m_services;
    Taps m_clips{m_services};
    bool m_leaving = false;
};

} // namespace brix
