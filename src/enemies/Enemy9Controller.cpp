#include "enemies/Enemy9Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy9Controller::Enemy9Controller()
    : EnemyController("Enemy9"),
      _enemyStateHorizontalTurningPlayer(EnemyStateFactory::CreateHorizontalTurningPlayer()),
      _enemyStateSearchPlayer(EnemyStateFactory::CreateSearchPlayer(10)),
      _enemyStateBurstShootPlayer(EnemyStateFactory::CreateBurstShootPlayer(3, 0.25f, 3)) {}

void Enemy9Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    _moveEnemyState = _enemyStateHorizontalTurningPlayer.get();
    _shotEnemyState = _enemyStateSearchPlayer.get();
    Link({_enemyStateHorizontalTurningPlayer.get(), _enemyStateHorizontalTurningPlayer.get()});
    Link({_enemyStateSearchPlayer.get(), _enemyStateBurstShootPlayer.get(),
          _enemyStateSearchPlayer.get()});
}

void Enemy9Controller::onUpdate() {
    Step({&_moveEnemyState, &_shotEnemyState}, BodyFacing::Player);
}

} // namespace game
