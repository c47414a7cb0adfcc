#pragma once

#include "art/Icon.h"
#include "ui/frame/Loading.h"
#include "ui/widget/SlidingPanel.h"

namespace brix {

class Label;

class DataEventManager;

/// The player's coins and cash in the top right corner, with the ways to get more.
class PanelTreasure final : public SlidingPanel {
public:
    explicit PanelTreasure(Services& services);

    /// Offers the gift that waits, or else a video if there is one.
    void setupGift();

private:
    void addBalance(const QString& name, Token token, const QRectF& area, double textRight,
                    void (DataEventManager::*changed)());
    void openGift();
    void playVideo();
    void onVideoClosed();

    /// Both at the size at which both fit.
    void matchBalances();

    std::vector<Label*> m_balances;
    Clip& m_btnGift;
    Clip& m_freeCoins;
    BusyIndicator m_loading{services()};
};

} // namespace brix
