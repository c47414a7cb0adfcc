#pragma once

#include "ui/screen/SnookerTrainingStats.h"
#include "ui/screen/TrainingEnd.h"

namespace brix {

/// Closes a snooker training attempt: shows how it went, raises the training level and pays.
class SnookerTrainingEnd final : public TrainingEnd {
public:
    SnookerTrainingEnd(Services& services, const SnookerTrainingStats& stats);

private:
    int settleLevel();
    void addVerdict();
    void addFigures();
    void celebrateBestBreak();
    void offerAdvert();
    void showButtons();

    SnookerTrainingStats m_stats;
    int m_coins = settleLevel();
    Label* m_bestBreak = nullptr;
};

} // namespace brix
