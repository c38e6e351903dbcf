#pragma once

#include "enemies/AimedTurnBackController.h"
#include "enemies/HeavyBomberController.h"

namespace game {

// The air types that only tune a graph they share, side by side.

// Aims at the player and flies in, brakes long, fires one volley, turns back widely at random and
// speeds away.
class Enemy2Controller : public AimedTurnBackController {
  public:
    static constexpr float DecelerationSpeed = 1.65f;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 2.5f;
    static constexpr float MaximumSpeed = 7;

    Enemy2Controller()
        : AimedTurnBackController("Enemy2", {DecelerationSpeed, MinimumSpeed, AccelerationSpeed,
                                             MaximumSpeed, 67.5f}) {}
};

// Aims and flies in slowly, brakes, fires one volley, turns back at random and leaves.
class Enemy8Controller : public AimedTurnBackController {
  public:
    static constexpr float DecelerationSpeed = 1.5f;
    static constexpr float MinimumSpeed = 1;
    static constexpr float AccelerationSpeed = 1.5f;
    static constexpr float MaximumSpeed = 5;

    Enemy8Controller()
        : AimedTurnBackController(
              "Enemy8", {DecelerationSpeed, MinimumSpeed, AccelerationSpeed, MaximumSpeed, 45}) {}
};

// A heavy bomber that turns to face the player.
class Enemy9Controller : public HeavyBomberController {
  public:
    Enemy9Controller() : HeavyBomberController("Enemy9", {}, BodyFacing::Player) {}
};

// A heavy bomber whose body never turns, firing fans of three.
class Enemy14Controller : public HeavyBomberController {
  public:
    Enemy14Controller() : HeavyBomberController("Enemy14", {-45, 45}, BodyFacing::Fixed) {}
};

} // namespace game
