/*
 * Flies one fixed chain of states built from the tuning numbers. The constructor creates the
 * states, onStart links them in flying order, and onUpdate then runs the current one each frame.
 * The object owns its five states, while _enemyState only points at the one in force.
 */
#include "enemies/AimedTurnBackController.h"

#include "enemies/EnemyStateFactory.h"

#include <utility>

namespace game {

AimedTurnBackController::AimedTurnBackController(std::string typeName, Tuning tuning)
    : EnemyController(std::move(typeName)), _maximumSpeed(tuning.maximumSpeed),
      _enemyStateTurningPlayer(EnemyStateFactory::CreateTurningPlayer()),
      _enemyStateDecelerationMove(
          EnemyStateFactory::CreateDecelerationMove(tuning.decelerationSpeed, tuning.minimumSpeed)),
      _enemyStateShootPlayer(EnemyStateFactory::CreateShootPlayer()),
      _enemyStateTurning(EnemyStateFactory::CreateTurning(tuning.turningRange)),
      _enemyStateAccelerationMove(EnemyStateFactory::CreateAccelerationMove(
          tuning.accelerationSpeed, tuning.maximumSpeed)) {}

void AimedTurnBackController::onStart() {
    // Full speed from the start, because the first state that changes speed is the braking one.
    SetMoveSpeed(_maximumSpeed);
    _enemyState = _enemyStateTurningPlayer.get();
    Link({_enemyStateTurningPlayer.get(), _enemyStateDecelerationMove.get(),
          _enemyStateShootPlayer.get(), _enemyStateTurning.get(), _enemyStateAccelerationMove.get(),
          EnemyStateFactory::CreateTerminate()});
}

void AimedTurnBackController::onUpdate() {
    // Step gets the pointer's address, so it can move it on to the next state.
    Step({&_enemyState}, BodyFacing::Player);
}

} // namespace game
