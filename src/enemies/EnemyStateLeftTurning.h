#pragma once

#include "enemies/EnemyState.h"

namespace game {

// An instant turn to the pilot's left: the heading grows (counterclockwise).
class EnemyStateLeftTurning : public EnemyState {
  public:
    explicit EnemyStateLeftTurning(float turningDegree) : _turningDegree(turningDegree) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _turningDegree;
};

} // namespace game
