#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Requests a burst at a fixed angle and hands over at once.
class EnemyStateBurstShoot : public EnemyState {
  public:
    EnemyStateBurstShoot(float shotDegree, int ammoCount, float intervalSeconds,
                         float cooldownSeconds, std::vector<float> otherShotDegrees)
        : _shotDegree(shotDegree), _ammoCount(ammoCount), _intervalSeconds(intervalSeconds),
          _cooldownSeconds(cooldownSeconds), _otherShotDegrees(std::move(otherShotDegrees)) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _shotDegree;
    int _ammoCount;
    float _intervalSeconds;
    float _cooldownSeconds;
    std::vector<float> _otherShotDegrees;
};

} // namespace game
