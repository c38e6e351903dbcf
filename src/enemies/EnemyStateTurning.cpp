/*
 * Draws a random turn centred on half a circle, adds it to the current heading and hands over.
 */
#include "enemies/EnemyStateTurning.h"

#include "enemies/EnemyController.h"
#include "engine/Engine.h"

namespace game {

EnemyState* EnemyStateTurning::Update(EnemyController& enemyController) {
    // A range of 45 draws a turn between 135 and 225 degrees.
    const float turn = enemyController.engine().random().range(180 - _turningDegreeRange,
                                                               180 + _turningDegreeRange);
    enemyController.SetMoveDirectionRadian(enemyController.MoveDirectionRadian() +
                                           turn * engine::DegToRad);
    return NextEnemyState();
}

} // namespace game
