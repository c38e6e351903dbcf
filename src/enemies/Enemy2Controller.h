#pragma once

#include "enemies/AimedTurnBackController.h"

namespace game {

// Aims at the player and flies in, brakes long, fires one volley, turns back widely at random and
// speeds away.
class Enemy2Controller : public AimedTurnBackController {
  public:
    static constexpr float DecelerationSpeed = 1.65f;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 2.5f;
    static constexpr float MaximumSpeed = 7;

    Enemy2Controller();
};

} // namespace game
