/*
 * Declares an enemy whose flight is shaped by four states that it owns and a pointer to the
 * current one. Braking and speeding up mirror each other, as both use the same rate between the
 * same two speeds.
 */
#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTurning.h"

#include <memory>

namespace game {

// Flies down, brakes, fires a fan of three, reverses exactly and speeds back up the screen.
class Enemy3Controller : public EnemyController {
  public:
    // From 6 down to 1 at 2.5 per second takes 2 seconds and about 7 units of flight.
    static constexpr float DecelerationSpeed = 2.5f;
    // A threshold, not a floor: the brake ends on the first frame strictly below it, so the real
    // speed is slightly less.
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 2.5f;
    static constexpr float MaximumSpeed = 6;

    Enemy3Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateTurning> _enemyStateTurning;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
