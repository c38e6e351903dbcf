/*
 * Runs a closed cycle of aiming, speeding up, braking and shooting, with no state in it that ends
 * the flight.
 */
#include "enemies/Enemy11Controller.h"

#include "enemies/EnemyStateFactory.h"

namespace game {

Enemy11Controller::Enemy11Controller()
    : EnemyController("Enemy11"),
      _enemyStateTurningPlayer(EnemyStateFactory::CreateTurningPlayer()),
      _enemyStateAccelerationMove(
          EnemyStateFactory::CreateAccelerationMove(AccelerationSpeed, MaximumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(DecelerationSpeed, MinimumSpeed)) {}

void Enemy11Controller::onStart() {
    // Slowest first, as speeding up is the first change of speed in the cycle.
    SetMoveSpeed(MinimumSpeed);
    _enemyState = _enemyStateTurningPlayer.get();
    // The first state stands again at the end, which closes the ring; without it the shot would
    // have no successor.
    Link({_enemyStateTurningPlayer.get(), _enemyStateAccelerationMove.get(),
          _enemyStateDecelerationMove.get(), _enemyStateShootPlayer.get(),
          _enemyStateTurningPlayer.get()});
}

void Enemy11Controller::onUpdate() {
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
