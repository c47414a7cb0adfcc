#pragma once

#include "play/BaseGame.h"
#include "ui/screen/SnookerTrainingStats.h"

namespace brix {

class SimSnooker;
class SnookerTrainingHud;
struct TrainingLevel;

/// A snooker task, or free play. With `intro` the tutorial's pages come first.
class SnookerTraining final : public BaseGame {
public:
    SnookerTraining(Services& services, int level, bool intro = false);

    void pause() override;

private:
    void onZoomed() override;
    void start();
    void gameLoop() override;
    void onQuitPressed() override;
    void onTurnOver() override;
    void onWaitingPlace() override;
    void levelComplete(bool passed);
    SimSnooker& table() const;

    const TrainingLevel& m_level;
    SnookerTrainingStats m_stats;
    bool m_intro;
    SnookerTrainingHud* m_gui = nullptr;
};

} // namespace brix
