#pragma once

#include "enemies/EnemyState.h"
#include "enemies/TurnMoveArc.h"

namespace game {

// An arc to the pilot's left, the heading growing by turnDegree per unit flown until the
// turn would pass turnEndDegree.
class EnemyStateLeftTurnMove : public EnemyState {
  public:
    EnemyStateLeftTurnMove(float turnDegree, float turnEndDegree)
        : _arc(turnDegree, turnEndDegree) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    TurnMoveArc _arc;
};

} // namespace game
