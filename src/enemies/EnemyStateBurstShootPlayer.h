#pragma once

#include "enemies/EnemyState.h"
#include "weapons/Cannon.h"

#include <utility>

namespace game {

// Requests an aimed burst and hands over at once; the gun mount drops the request while busy.
class EnemyStateBurstShootPlayer : public EnemyState {
  public:
    explicit EnemyStateBurstShootPlayer(Cannon::Burst burst) : _burst(std::move(burst)) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    Cannon::Burst _burst;
};

} // namespace game
