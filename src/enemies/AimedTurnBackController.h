#pragma once

#include "enemies/EnemyController.h"
#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTurning.h"
#include "enemies/EnemyStateTurningPlayer.h"

#include <memory>
#include <string>

namespace game {

// One flight shared by types that differ only in their numbers: aim at the player and fly in,
// brake, fire one aimed volley, turn back by a random angle and speed away.
class AimedTurnBackController : public EnemyController {
  public:
    struct Tuning {
        float decelerationSpeed;
        float minimumSpeed;
        float accelerationSpeed;
        float maximumSpeed;
        // Half the spread of the turn back, in degrees.
        float turningRange;
    };

    void onStart() override;
    void onUpdate() override;

  protected:
    AimedTurnBackController(std::string typeName, Tuning tuning);

  private:
    float _maximumSpeed;
    std::unique_ptr<EnemyStateTurningPlayer> _enemyStateTurningPlayer;
    std::unique_ptr<EnemyStateDecelerationMove> _enemyStateDecelerationMove;
    std::unique_ptr<EnemyStateShootPlayer> _enemyStateShootPlayer;
    std::unique_ptr<EnemyStateTurning> _enemyStateTurning;
    std::unique_ptr<EnemyStateAccelerationMove> _enemyStateAccelerationMove;
    EnemyState* _enemyState = nullptr;
};

} // namespace game
