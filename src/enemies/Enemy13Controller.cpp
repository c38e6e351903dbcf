/*
 * Flies straight down until the search state picks one of two turns, then terminates after either.
 * The choice is a fork, so the search state gets a pair of successors while each turn gets a
 * single one through Link.
 */
#include "enemies/Enemy13Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy13Controller::Enemy13Controller()
    : EnemyController("Enemy13"), _enemyStateSearchPlayer(EnemyStateFactory::CreateSearchPlayer(3)),
      _enemyStateLeftTurnMove(EnemyStateFactory::CreateLeftTurnMove(22.5f, 180)),
      _enemyStateRightTurnMove(EnemyStateFactory::CreateRightTurnMove(22.5f, 180)) {}

void Enemy13Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateSearchPlayer.get();
    // The first slot is taken when the enemy is left of the player. Flying down, its own right is
    // the screen's left, so this order leads away; swapping the two would turn it toward the
    // player.
    _enemyStateSearchPlayer->SetNextEnemyStates(
        {_enemyStateRightTurnMove.get(), _enemyStateLeftTurnMove.get()});
    Link({_enemyStateLeftTurnMove.get(), EnemyStateFactory::CreateTerminate()});
    Link({_enemyStateRightTurnMove.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy13Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Heading);
}

} // namespace game
