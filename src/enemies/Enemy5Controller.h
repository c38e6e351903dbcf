#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateBurstShootPlayer.h"
#include "enemies/EnemyStateLeftTurnMove.h"
#include "enemies/EnemyStateRightTurnMove.h"
#include "enemies/EnemyStateSearchPlayer.h"

#include <memory>

namespace game {

// Flies down facing its heading; near the player fires a burst of two, then swings a quarter turn
// away from the player's side.
class Enemy5Controller : public EnemyController {
  public:
    static constexpr float MaximumSpeed = 5;

    Enemy5Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayerShot;
    std::unique_ptr<EnemyStateBurstShootPlayer> _enemyStateBurstShootPlayer;
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayerMove;
    std::unique_ptr<EnemyStateLeftTurnMove> _enemyStateLeftTurnMove;
    std::unique_ptr<EnemyStateRightTurnMove> _enemyStateRightTurnMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
