/*
 * Adds the whole angle, converted to radians, to the heading in a single update and hands over at
 * once.
 */
#include "enemies/EnemyStateLeftTurning.h"

#include "enemies/EnemyController.h"

namespace game {

EnemyState* EnemyStateLeftTurning::Update(EnemyController& enemyController) {
    enemyController.SetMoveDirectionRadian(enemyController.MoveDirectionRadian() +
                                           _turningDegree * engine::DegToRad);
    return NextEnemyState();
}

} // namespace game
