/*
 * Declares an enemy whose states are its own members, with a plain pointer marking the one that
 * runs this frame. The constants are shared between the starting speed and the braking and
 * speeding-up states.
 */
#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateBurstShootPlayer.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateTurning.h"

#include <memory>

namespace game {

// Flies down, brakes almost to a hover, fires once, reverses exactly and speeds back up.
class Enemy12Controller : public EnemyController {
  public:
    // Speed lost per second. Going from 6 to 0.5 takes 2.2 seconds, during which the enemy covers
    // about 7 units.
    static constexpr float DecelerationSpeed = 2.5f;
    static constexpr float MinimumSpeed = 0.5f;
    static constexpr float AccelerationSpeed = 2.5f;
    static constexpr float MaximumSpeed = 6;

    Enemy12Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateBurstShootPlayer> _enemyStateBurstShootPlayer;
    std::unique_ptr<EnemyStateTurning> _enemyStateTurning;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    // Null until onStart, and never deleted through this pointer, since the unique_ptrs above own
    // the states.
    EnemyState* _enemyState = nullptr;
};

} // namespace game
