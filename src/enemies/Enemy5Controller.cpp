/*
 * Flies down, requests a burst when near the player, then searches again to choose the side of its
 * quarter turn and terminates after it. The speed stays as set in onStart unless a state changes
 * it.
 */
#include "enemies/Enemy5Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy5Controller::Enemy5Controller()
    : EnemyController("Enemy5"),
      _enemyStateSearchPlayerShot(EnemyStateFactory::CreateSearchPlayer(6)),
      _enemyStateBurstShootPlayer(EnemyStateFactory::CreateBurstShootPlayer(
          {.aim = Cannon::Aim::FromMount, .shots = 2, .interval = 0.5f, .cooldown = 0})),
      _enemyStateSearchPlayerMove(EnemyStateFactory::CreateSearchPlayer(6)),
      _enemyStateLeftTurnMove(EnemyStateFactory::CreateLeftTurnMove(22.5f, 90)),
      _enemyStateRightTurnMove(EnemyStateFactory::CreateRightTurnMove(22.5f, 90)) {}

void Enemy5Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateSearchPlayerShot.get();
    Link({_enemyStateSearchPlayerShot.get(), _enemyStateBurstShootPlayer.get(),
          _enemyStateSearchPlayerMove.get()});
    // Right turn first, for an enemy left of the player, so that it swings away.
    _enemyStateSearchPlayerMove->SetNextEnemyStates(
        {_enemyStateRightTurnMove.get(), _enemyStateLeftTurnMove.get()});
    Link({_enemyStateLeftTurnMove.get(), EnemyStateFactory::CreateTerminate()});
    Link({_enemyStateRightTurnMove.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy5Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Heading);
}

} // namespace game
