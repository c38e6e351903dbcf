#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTurning.h"
#include "enemies/EnemyStateTurningPlayer.h"

#include <memory>

namespace game {

// Aims and flies in slowly, brakes, fires one volley, turns back at random and leaves.
class Enemy8Controller : public EnemyController {
  public:
    static constexpr float DecelerationSpeed = 1.5f;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 1.5f;
    static constexpr float MaximumSpeed = 5;

    Enemy8Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateTurningPlayer> _enemyStateTurningPlayer;
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateTurning> _enemyStateTurning;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
