#pragma once

#include "enemies/EnemyState.h"

namespace game {

// One volley aimed at the player, in one frame.
class EnemyStateShootPlayer : public EnemyState {
  public:
    explicit EnemyStateShootPlayer(std::vector<float> otherShotDegrees)
        : _otherShotDegrees(std::move(otherShotDegrees)) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    std::vector<float> _otherShotDegrees;
};

} // namespace game
