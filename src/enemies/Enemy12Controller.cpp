/*
 * Builds a one-way chain of states and runs it one state per frame: brake, fire, turn back, speed
 * up, terminate. onStart has to come before onUpdate, because it chooses the first state and makes
 * the links.
 */
#include "enemies/Enemy12Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy12Controller::Enemy12Controller()
    : EnemyController("Enemy12"),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateBurstShootPlayer(EnemyStateFactory::CreateBurstShootPlayer(
          {.aim = Cannon::Aim::FromMount, .shots = 1, .interval = 0, .cooldown = 0})),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(0)),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy12Controller::onStart() {
    // The brake needs speed to shed: from 6 to below 0.5 at 2.5 per second takes about 2.2
    // seconds.
    SetMoveSpeed(MaximumSpeed);
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateDecelerationMove.get();
    Link({_enemyStateDecelerationMove.get(), _enemyStateBurstShootPlayer.get(),
          _enemyStateTurning.get(), _enemyStateAccelerationMove.get(),
          EnemyStateFactory::CreateTerminate()});
}

void Enemy12Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
