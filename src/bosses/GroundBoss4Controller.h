#pragma once

#include "bosses/GroundBossController.h"

namespace game {

// The fourth ground boss: dashes sideways at the helicopter and fires its main gun's rings in
// the middle of its patrol from the start, its four turrets each on their own rhythm.
class GroundBoss4Controller : public GroundBossController {
  public:
    static constexpr float MinimumSpeed = 3;
    static constexpr float DecelerationSpeed = 2;
    static constexpr float SpeedYValue = 0.5f;

    GroundBoss4Controller() : GroundBossController("GroundBoss4") {}

    float SpeedX() const { return _speedX; }
    float DirectionX() const { return _directionX; }

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 4.0f; }
    float SteerX() override { return Dash(_speedX, _directionX, MinimumSpeed, DecelerationSpeed); }
    void MiddleBand() override;

  private:
    float _speedX = 0;
    float _directionX = 0;
};

} // namespace game
