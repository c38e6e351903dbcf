/*
 * Flies down until the search state chooses a side, then takes a left or right turn, and both
 * branches join again at the brake. From there a single chain fires, reverses, speeds up and
 * terminates.
 */
#include "enemies/Enemy4Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy4Controller::Enemy4Controller()
    : EnemyController("Enemy4"), _enemyStateSearchPlayer(EnemyStateFactory::CreateSearchPlayer(20)),
      _enemyStateLeftTurning(EnemyStateFactory::CreateLeftTurning(90)),
      _enemyStateRightTurning(EnemyStateFactory::CreateRightTurning(90)),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(0)),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)) {}

void Enemy4Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateSearchPlayer.get();
    // The first slot serves an enemy left of the player. Flying down, a left turn heads to the
    // screen's right, toward the player; the opposite order would lead away.
    _enemyStateSearchPlayer->SetNextEnemyStates(
        {_enemyStateLeftTurning.get(), _enemyStateRightTurning.get()});
    // Both turns share one brake state, which works because only one branch is taken. Each needs
    // its own link: a turn left without a successor would hand over null, which Step would then
    // call through.
    Link({_enemyStateLeftTurning.get(), _enemyStateDecelerationMove.get()});
    Link({_enemyStateRightTurning.get(), _enemyStateDecelerationMove.get()});
    Link({_enemyStateDecelerationMove.get(), _enemyStateShootPlayer.get(), _enemyStateTurning.get(),
          _enemyStateAccelerationMove.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy4Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
