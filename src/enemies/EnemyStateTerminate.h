#pragma once

#include "enemies/EnemyState.h"

namespace game {

// The end of a chain: the enemy keeps its last speed and heading. Stateless, so one instance
// serves every enemy.
class EnemyStateTerminate : public EnemyState {
  public:
    EnemyState* Update(EnemyController& enemyController) override;
};

} // namespace game
