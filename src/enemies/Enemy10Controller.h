#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateLeftTurnMove.h"
#include "enemies/EnemyStateRightTurnMove.h"
#include "enemies/EnemyStateSearchPlayer.h"
#include "enemies/EnemyStateShootPlayer.h"

#include <memory>

namespace game {

// Flies down facing its heading; near the player fires, makes a tight U-turn away from the player's
// side and fires again.
class Enemy10Controller : public EnemyController {
  public:
    static constexpr float MaximumSpeed = 6;

    Enemy10Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayerShot;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayerFirst;
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayerMove;
    std::unique_ptr<EnemyStateLeftTurnMove> _enemyStateLeftTurnMove;
    std::unique_ptr<EnemyStateRightTurnMove> _enemyStateRightTurnMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayerSecond;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
