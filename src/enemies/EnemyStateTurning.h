#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Turns back by 180 degrees give or take a random amount up to the range, in one frame.
class EnemyStateTurning : public EnemyState {
  public:
    explicit EnemyStateTurning(float turningDegreeRange)
        : _turningDegreeRange(turningDegreeRange) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _turningDegreeRange;
};

} // namespace game
