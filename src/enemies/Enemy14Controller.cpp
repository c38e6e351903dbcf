#include "enemies/Enemy14Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy14Controller::Enemy14Controller()
    : EnemyController("Enemy14"),
      _enemyStateHorizontalTurningPlayer(EnemyStateFactory::CreateHorizontalTurningPlayer()),
      _enemyStateSearchPlayer(EnemyStateFactory::CreateSearchPlayer(10)),
      _enemyStateBurstShootPlayer(
          EnemyStateFactory::CreateBurstShootPlayer(3, 0.25f, 3, {-45, 45})) {}

void Enemy14Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    _moveEnemyState = _enemyStateHorizontalTurningPlayer.get();
    _shotEnemyState = _enemyStateSearchPlayer.get();
    Link({_enemyStateHorizontalTurningPlayer.get(), _enemyStateHorizontalTurningPlayer.get()});
    Link({_enemyStateSearchPlayer.get(), _enemyStateBurstShootPlayer.get(),
          _enemyStateSearchPlayer.get()});
}

void Enemy14Controller::onUpdate() {
    Step({&_moveEnemyState, &_shotEnemyState}, BodyFacing::Fixed);
}

} // namespace game
