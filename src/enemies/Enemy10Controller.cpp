/*
 * Flies a chain of states that forks once, into a left or a right turn, and joins again at the
 * second shot before it terminates.
 */
#include "enemies/Enemy10Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

// Search and shot exist twice because each state keeps its own successors: the first shot leads on
// to a search, the second to the end.
Enemy10Controller::Enemy10Controller()
    : EnemyController("Enemy10"),
      _enemyStateSearchPlayerShot(EnemyStateFactory::CreateSearchPlayer(6)),
      _enemyStateShootPlayerFirst(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateSearchPlayerMove(EnemyStateFactory::CreateSearchPlayer(6)),
      _enemyStateLeftTurnMove(EnemyStateFactory::CreateLeftTurnMove(45, 180)),
      _enemyStateRightTurnMove(EnemyStateFactory::CreateRightTurnMove(45, 180)),
      _enemyStateShootPlayerSecond(EnemyStateFactory::CreateShootPlayer()) {}

void Enemy10Controller::onStart() {
    SetMoveSpeed(MaximumSpeed);
    // The chain opens with a search, not with a turn to the player, so the heading has to be set
    // here.
    SetMoveDirectionRadian(DownRadian);
    _enemyState = _enemyStateSearchPlayerShot.get();
    Link({_enemyStateSearchPlayerShot.get(), _enemyStateShootPlayerFirst.get(),
          _enemyStateSearchPlayerMove.get()});
    // Two successors don't fit a plain chain, so this state gets its list directly.
    _enemyStateSearchPlayerMove->SetNextEnemyStates(
        {_enemyStateRightTurnMove.get(), _enemyStateLeftTurnMove.get()});
    Link({_enemyStateLeftTurnMove.get(), _enemyStateShootPlayerSecond.get()});
    Link({_enemyStateRightTurnMove.get(), _enemyStateShootPlayerSecond.get()});
    Link({_enemyStateShootPlayerSecond.get(), EnemyStateFactory::CreateTerminate()});
}

void Enemy10Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Heading);
}

} // namespace game
