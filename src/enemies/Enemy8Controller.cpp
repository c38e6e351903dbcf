#include "enemies/Enemy8Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy8Controller::Enemy8Controller()
    : EnemyController("Enemy8"), _enemyStateTurningPlayer(EnemyStateFactory::CreateTurningPlayer()),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(45)),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy8Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    _enemyState = _enemyStateTurningPlayer.get();
    Link({_enemyStateTurningPlayer.get(), _enemyStateDecelerationMove.get(),
          _enemyStateShootPlayer.get(), _enemyStateTurning.get(), _enemyStateAccelerationMove.get(),
          EnemyStateFactory::CreateTerminate()});
}

void Enemy8Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
