#pragma once

#include "enemies/EnemyState.h"
#include "weapons/Cannon.h"

namespace game {

// One volley aimed at the player, in one frame.
class EnemyStateShootPlayer : public EnemyState {
  public:
    explicit EnemyStateShootPlayer(Cannon::Offsets otherShotDegrees)
        : _otherShotDegrees(std::move(otherShotDegrees)) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    Cannon::Offsets _otherShotDegrees;
};

} // namespace game
