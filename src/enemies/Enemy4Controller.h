/*
 * Declares an enemy with seven owned states, more than one flight uses, because the left and right
 * turns are alternatives. A plain pointer tracks the current state, while the order and the fork
 * are set up in onStart.
 */
#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateLeftTurning.h"
#include "enemies/EnemyStateRightTurning.h"
#include "enemies/EnemyStateSearchPlayer.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTurning.h"

#include <memory>

namespace game {

// Flies down until near, turns square toward the player's side, brakes, fires, reverses and speeds
// away.
class Enemy4Controller : public EnemyController {
  public:
    // Losing 5 units of speed at 2 per second takes 2.5 seconds, so the enemy travels about 8.75
    // units after its turn before it fires.
    static constexpr float DecelerationSpeed = 2;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 2;
    // Serves twice: as the starting speed and as the speed the last leg must exceed before the
    // enemy terminates.
    static constexpr float MaximumSpeed = 6;

    Enemy4Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayer;
    std::unique_ptr<EnemyStateLeftTurning> _enemyStateLeftTurning;
    std::unique_ptr<EnemyStateRightTurning> _enemyStateRightTurning;
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateTurning> _enemyStateTurning;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    // Starts null and is replaced each frame by what the running state returns; it must only refer
    // to states that outlive the step.
    EnemyState* _enemyState = nullptr;
};

} // namespace game
