#pragma once

#include "play/BaseGame.h"

namespace brix {

class PoolTrainingHud;

/// Quick fire on either pool table: as many pots as possible against a clock that every pot extends.
class PoolTraining final : public BaseGame {
public:
    PoolTraining(Services& services, SimType game);

private:
    void onZoomed() override;
    void gameLoop() override;
    void onQuitPressed() override;
    void onBallPotted(const BallBase& ball) override;
    void onTurnOver() override;
    void showResult();

    PoolTrainingHud* m_gui = nullptr;
};

} // namespace brix
