/*
 * Declares an enemy that owns one state object for each of its four behaviours and keeps a plain
 * pointer to the one in charge. The states refer to each other by unowned links, so they must live
 * as long as the enemy does.
 */
#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTurningPlayer.h"

#include <memory>

namespace game {

// Aims, surges, brakes and fires, over and over until destroyed or gone.
class Enemy11Controller : public EnemyController {
  public:
    // A rate per second, not a speed: at 3, climbing from 1 to 6 takes about 1.7 seconds.
    static constexpr float AccelerationSpeed = 3;
    static constexpr float MaximumSpeed = 6;
    static constexpr float DecelerationSpeed = 2;
    static constexpr float MinimumSpeed = 1;

    Enemy11Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateTurningPlayer> _enemyStateTurningPlayer;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    // Owns nothing. EnemyController::Step calls through such a pointer without a null check, so it
    // must hold a state before the first step.
    EnemyState* _enemyState = nullptr;
};

} // namespace game
