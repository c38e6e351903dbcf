/*
 * Flies down, brakes, fires, speeds up and terminates, without ever turning its flight. Only the
 * body turns, as Step points it at the player each frame.
 */
#include "enemies/Enemy7Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy7Controller::Enemy7Controller()
    : EnemyController("Enemy7"),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy7Controller::onStart() {
    // Must match the brake's purpose: a start below MinimumSpeed would end the braking on its
    // first frame and fire at once.
    SetMoveSpeed(MaximumSpeed);
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateDecelerationMove.get();
    Link({_enemyStateDecelerationMove.get(), _enemyStateShootPlayer.get(),
          _enemyStateAccelerationMove.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy7Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
