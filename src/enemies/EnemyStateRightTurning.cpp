/*
 * Subtracts the whole angle in a single update and hands over: 90 degrees takes a heading of 270
 * to 180.
 */
#include "enemies/EnemyStateRightTurning.h"

#include "enemies/EnemyController.h"

namespace game {

EnemyState* EnemyStateRightTurning::Update(EnemyController& enemyController) {
    enemyController.SetMoveDirectionRadian(enemyController.MoveDirectionRadian() -
                                           _turningDegree * engine::DegToRad);
    return NextEnemyState();
}

} // namespace game
