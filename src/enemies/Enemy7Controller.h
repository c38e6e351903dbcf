/*
 * Declares the shortest state chain here that still brakes and fires, with its three states owned
 * by the enemy and a plain pointer to the current one.
 */
#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateShootPlayer.h"

#include <memory>

namespace game {

// Flies down, brakes, fires one volley and speeds on down the screen.
class Enemy7Controller : public EnemyController {
  public:
    // From 7 to 1 at 3.5 per second takes about 1.7 seconds, or nearly 7 units of flight.
    static constexpr float DecelerationSpeed = 3.5f;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 3.5f;
    static constexpr float MaximumSpeed = 7;

    Enemy7Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
