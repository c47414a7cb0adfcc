#pragma once

#include "catalog/PvpMode.h"
#include "ui/frame/ViewState.h"

namespace brix {

/// Connects to the game server before online play. Every failure ends on a panel that offers a retry.
class SFSLoginView final : public ViewState {
public:
    /// With `connectionLost` it opens on that panel.
    SFSLoginView(Services& services, SimType game, PvpMode mode, bool connectionLost);

    void deleteMe() override;

private:
    enum class Failure { Unreachable, Refused, Lost };

    Clip& newPage(const QString& name);
    void connectToServer();
    void onReady();
    void showRetry(Failure failure);

    SimType m_game;
    PvpMode m_mode;
    /// What is on show. It is the context of what the screen listens to meanwhile.
    Clip* m_page = nullptr;
};

} // namespace brix
