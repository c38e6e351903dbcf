#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Waits until the player is strictly closer than the distance, then hands over: to the next
// state, or without one to NextEnemyStates()[0] when strictly left of the player, else [1].
class EnemyStateSearchPlayer : public EnemyState {
  public:
    explicit EnemyStateSearchPlayer(float distance) : _distance(distance) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    float _distance;
};

} // namespace game
