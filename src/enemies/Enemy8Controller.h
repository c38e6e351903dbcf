#pragma once

#include "enemies/AimedTurnBackController.h"

namespace game {

// Aims and flies in slowly, brakes, fires one volley, turns back at random and leaves.
class Enemy8Controller : public AimedTurnBackController {
  public:
    static constexpr float DecelerationSpeed = 1.5f;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 1.5f;
    static constexpr float MaximumSpeed = 5;

    Enemy8Controller();
};

} // namespace game
