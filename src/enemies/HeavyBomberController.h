#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateBurstShootPlayer.h"
#include "enemies/EnemyStateHorizontalTurningPlayer.h"
#include "enemies/EnemyStateSearchPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The heavy bombers' one flight: sliding down toward the player's column, firing bursts of
// three while within reach. The types differ only in the fan of each volley and in how the
// body turns.
class HeavyBomberController : public EnemyController {
  public:
    static constexpr float MaximumSpeed = 1;

    void onStart() override;
    void onUpdate() override;

  protected:
    HeavyBomberController(std::string typeName, Cannon::Offsets volleyOffsets, BodyFacing facing);

  private:
    std::unique_ptr<EnemyStateHorizontalTurningPlayer> _enemyStateHorizontalTurningPlayer;
    std::unique_ptr<EnemyStateSearchPlayer> _enemyStateSearchPlayer;
    std::unique_ptr<EnemyStateBurstShootPlayer> _enemyStateBurstShootPlayer;
    EnemyState* _moveEnemyState = nullptr;
    EnemyState* _shotEnemyState = nullptr;
    BodyFacing _facing;
};

} // namespace game
