/*
 * Adds speed each frame and hands over after passing the end speed.
 */
#include "enemies/EnemyStateAccelerationMove.h"

#include "enemies/EnemyController.h"

namespace game {

EnemyState* EnemyStateAccelerationMove::Update(EnemyController& enemyController) {
    const float speed = enemyController.MoveSpeed() + _accelerationSpeed * enemyController.Delta();
    enemyController.SetMoveSpeed(speed);
    // Reaching exactly 6 with an end speed of 6 still stays.
    return speed > _accelerationEndSpeed ? NextEnemyState() : this;
}

} // namespace game
