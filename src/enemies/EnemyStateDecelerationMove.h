#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Brakes until strictly below the end speed; the speed is not clamped.
class EnemyStateDecelerationMove : public EnemyState {
  public:
    EnemyStateDecelerationMove(float decelerationSpeed, float decelerationEndSpeed)
        : _decelerationSpeed(decelerationSpeed), _decelerationEndSpeed(decelerationEndSpeed) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _decelerationSpeed;
    float _decelerationEndSpeed;
};

} // namespace game
