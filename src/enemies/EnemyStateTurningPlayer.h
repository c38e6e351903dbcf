#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Heads straight at where the player is now, in one frame.
class EnemyStateTurningPlayer : public EnemyState {
  public:
    EnemyState* Update(EnemyController& enemyController) override;
};

} // namespace game
