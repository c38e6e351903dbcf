#pragma once

#include "enemies/EnemyState.h"

namespace game {

// An instant turn to the pilot's right: the heading shrinks (clockwise).
class EnemyStateRightTurning : public EnemyState {
  public:
    explicit EnemyStateRightTurning(float turningDegree) : _turningDegree(turningDegree) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _turningDegree;
};

} // namespace game
