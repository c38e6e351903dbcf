#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateLeftTurnMove.h"
#include "enemies/EnemyStateRightTurnMove.h"
#include "enemies/EnemyStateSearchPlayer.h"

#include <memory>

namespace game {

// Flies down facing its heading and never fires; close to the player it makes a U-turn away from
// the player's side.
class Enemy13Controller : public EnemyController {
  public:
    static constexpr float MaximumSpeed = 5;

    Enemy13Controller();

    void onStart() override;
    void onUpdate() override;

  private:
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayer;
    std::unique_ptr<EnemyStateLeftTurnMove> _enemyStateLeftTurnMove;
    std::unique_ptr<EnemyStateRightTurnMove> _enemyStateRightTurnMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
