#pragma once

#include "enemies/EnemyState.h"
#include "weapons/Cannon.h"

#include <utility>

namespace game {

// Requests a burst at a fixed angle and hands over at once.
class EnemyStateBurstShoot : public EnemyState {
  public:
    explicit EnemyStateBurstShoot(Cannon::Burst burst) : _burst(std::move(burst)) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    Cannon::Burst _burst;
};

} // namespace game
