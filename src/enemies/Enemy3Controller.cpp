/*
 * Runs a straight chain from braking to termination, starting downward at full speed. The
 * constructor makes the states, onStart links them, and onUpdate advances whichever is current.
 */
#include "enemies/Enemy3Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy3Controller::Enemy3Controller()
    : EnemyController("Enemy3"),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer({-45, 45})),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(0)),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy3Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    // Nothing in the chain aims the flight before the brake, so the heading must be set here; the
    // default 0 would send the enemy right.
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateDecelerationMove.get();
    Link({_enemyStateDecelerationMove.get(), _enemyStateShootPlayer.get(), _enemyStateTurning.get(),
          _enemyStateAccelerationMove.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy3Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
