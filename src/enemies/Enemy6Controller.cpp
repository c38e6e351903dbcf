/*
 * Aims once, then brakes, fires, speeds up and terminates. No turning state follows the shot, so
 * the enemy leaves along the line it came in on while its body keeps facing the player.
 */
#include "enemies/Enemy6Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy6Controller::Enemy6Controller()
    : EnemyController("Enemy6"), _enemyStateTurningPlayer(EnemyStateFactory::CreateTurningPlayer()),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy6Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    // The aiming state must run first, since onStart sets only the speed and leaves the heading at
    // its default.
    _enemyState = _enemyStateTurningPlayer.get();
    Link({_enemyStateTurningPlayer.get(), _enemyStateDecelerationMove.get(),
          _enemyStateShootPlayer.get(), _enemyStateAccelerationMove.get(),
          EnemyStateFactory::CreateTerminate()});
}

void Enemy6Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
