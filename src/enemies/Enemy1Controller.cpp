/*
 * Runs an attack chain that begins by aiming at the player, then brakes, fires, turns back, speeds
 * up and terminates. Movement continues through all of it, because Step moves the enemy every
 * frame whichever state is current.
 */
#include "enemies/Enemy1Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy1Controller::Enemy1Controller()
    : EnemyController("Enemy1"), _enemyStateTurningPlayer(EnemyStateFactory::CreateTurningPlayer()),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateBurstShootPlayer(EnemyStateFactory::CreateBurstShootPlayer(
          {.aim = Cannon::Aim::FromMount, .shots = 2, .interval = 0.5f, .cooldown = 0})),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(45)),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy1Controller::onStart() {
    // No heading is set here. It stays at the default 0, which points right, until a state changes
    // it, so the aiming state has to come first.
    SetMoveSpeed(MaximumSpeed);
    _enemyState = _enemyStateTurningPlayer.get();
    Link({_enemyStateTurningPlayer.get(), _enemyStateDecelerationMove.get(),
          _enemyStateBurstShootPlayer.get(), _enemyStateTurning.get(),
          _enemyStateAccelerationMove.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy1Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
