#pragma once

#include "enemies/EnemyState.h"

namespace game {

// Slides diagonally down toward the player's column, switching sides as it crosses it; never
// hands over.
class EnemyStateHorizontalTurningPlayer : public EnemyState {
  public:
    // Down and to the right (315 degrees), down and to the left (225 degrees).
    static constexpr float DownRightRadian = 5.497787f;
    static constexpr float DownLeftRadian = 3.926991f;

    EnemyState* Update(EnemyController& enemyController) override;
};

} // namespace game
