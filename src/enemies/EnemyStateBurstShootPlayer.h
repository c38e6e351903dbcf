#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Requests an aimed burst and hands over at once; the gun mount drops the request while busy.
class EnemyStateBurstShootPlayer : public EnemyState {
  public:
    EnemyStateBurstShootPlayer(int ammoCount, float intervalSeconds, float cooldownSeconds,
                               std::vector<float> otherShotDegrees)
        : _ammoCount(ammoCount), _intervalSeconds(intervalSeconds),
          _cooldownSeconds(cooldownSeconds), _otherShotDegrees(std::move(otherShotDegrees)) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    int _ammoCount;
    float _intervalSeconds;
    float _cooldownSeconds;
    std::vector<float> _otherShotDegrees;
};

} // namespace game
