#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateBurstShootPlayer.h"
#include "enemies/EnemyStateHorizontalTurningPlayer.h"
#include "enemies/EnemyStateSearchPlayer.h"

#include <memory>

namespace game {

// A heavy bomber sliding down toward the player's column, facing the player, firing bursts of three
// while within reach.
class Enemy9Controller : public EnemyController {
  public:
    static constexpr float MaximumSpeed = 1;

    Enemy9Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateHorizontalTurningPlayer> _enemyStateHorizontalTurningPlayer;
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayer;
    std::unique_ptr<EnemyStateBurstShootPlayer> _enemyStateBurstShootPlayer;
    EnemyState* _moveEnemyState = nullptr;
    EnemyState* _shotEnemyState = nullptr;
};

} // namespace game
