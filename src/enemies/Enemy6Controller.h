/*
 * Declares an enemy whose high rates turn braking and speeding up into short dashes. It owns the
 * four states and follows the current one through a plain pointer.
 */
#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTurningPlayer.h"

#include <memory>

namespace game {

// Aims and dashes in, stops short, fires one volley and dashes on along the same line.
class Enemy6Controller : public EnemyController {
  public:
    // At 8 per second the drop from 8 to 1 takes 0.875 seconds and about 4 units.
    static constexpr float DecelerationSpeed = 8;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 8;
    // The enemy starts at this speed and must exceed it again before the last state hands over;
    // the speed is not clamped, so it ends slightly higher.
    static constexpr float MaximumSpeed = 8;

    Enemy6Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateTurningPlayer> _enemyStateTurningPlayer;
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
