#pragma once

#include "enemies/EnemyState.h"
#include "enemies/TurnMoveArc.h"

namespace game {

// An arc to the pilot's right, the heading shrinking by turnDegree per unit flown until the
// turn would pass turnEndDegree.
class EnemyStateRightTurnMove : public EnemyState {
  public:
    EnemyStateRightTurnMove(float turnDegree, float turnEndDegree)
        : _arc(turnDegree, turnEndDegree) {}

    EnemyState* Update(EnemyController& enemyController) override;

  private:
    TurnMoveArc _arc;
};

} // namespace game
