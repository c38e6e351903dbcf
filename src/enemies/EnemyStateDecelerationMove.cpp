/*
 * Sheds speed each frame and hands over once below the end speed.
 */
#include "enemies/EnemyStateDecelerationMove.h"

#include "enemies/EnemyController.h"

namespace game {

EnemyState* EnemyStateDecelerationMove::Update(EnemyController& enemyController) {
    const float speed = enemyController.MoveSpeed() - _decelerationSpeed * enemyController.Delta();
    enemyController.SetMoveSpeed(speed);
    // With an end speed of 1, exactly 1 still brakes.
    return speed < _decelerationEndSpeed ? NextEnemyState() : this;
}

} // namespace game
