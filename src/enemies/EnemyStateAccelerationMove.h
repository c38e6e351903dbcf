#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Speeds up until strictly above the end speed; the speed is not clamped.
class EnemyStateAccelerationMove : public EnemyState {
  public:
    EnemyStateAccelerationMove(float accelerationSpeed, float accelerationEndSpeed)
        : _accelerationSpeed(accelerationSpeed), _accelerationEndSpeed(accelerationEndSpeed) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _accelerationSpeed;
    float _accelerationEndSpeed;
};

} // namespace game
