#pragma once

#include "ui/frame/ViewState.h"
#include "ui/screen/SnookerTrainingStats.h"

namespace brix {

class Button;
class PanelExit;

/// Closes a snooker training attempt: shows how it went, raises the training level and pays.
class SnookerTrainingEnd final : public ViewState {
public:
    SnookerTrainingEnd(Services& services, const SnookerTrainingStats& stats);

private:
    int settleLevel();
    void addVerdict();
    void addFigures();
    void celebrateBestBreak();
    void offerAdvert();
    void showButtons();
    void leave(Callback next);

    SnookerTrainingStats m_stats;
    int m_coins = settleLevel();
    Clip& m_card;
    QPointer<PanelExit> m_exit;
};

} // namespace brix
