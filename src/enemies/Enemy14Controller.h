#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateBurstShootPlayer.h"
#include "enemies/EnemyStateHorizontalTurningPlayer.h"
#include "enemies/EnemyStateSearchPlayer.h"

#include <memory>

namespace game {

// A heavy bomber sliding down toward the player's column, its body never turning, firing bursts of
// three fans of three while within reach.
class Enemy14Controller : public EnemyController {
  public:
    static constexpr float MaximumSpeed = 1;

    Enemy14Controller();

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
