#include "enemies/Enemy2Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy2Controller::Enemy2Controller()
    : EnemyController("Enemy2"), _enemyStateTurningPlayer(EnemyStateFactory::CreateTurningPlayer()),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(67.5f)),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy2Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    _enemyState = _enemyStateTurningPlayer.get();
    Link({_enemyStateTurningPlayer.get(), _enemyStateDecelerationMove.get(),
          _enemyStateShootPlayer.get(), _enemyStateTurning.get(), _enemyStateAccelerationMove.get(),
          EnemyStateFactory::CreateTerminate()});
}

void Enemy2Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
