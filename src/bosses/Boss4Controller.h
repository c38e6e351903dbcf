#pragma once

#include "bosses/SkyBossController.h"

namespace game {

// The fourth sky boss: dashes sideways at the helicopter and fires full sixteen-way rings from
// every muzzle of its front gun, in the middle of its patrol only.
class Boss4Controller : public SkyBossController {
  public:
    static constexpr float MinimumSpeed = 3;
    static constexpr float DecelerationSpeed = 1.5f;
    static constexpr float SpeedYValue = 1;

    Boss4Controller() : SkyBossController("Boss4") {}

    float SpeedX() const { return _speedX; }
    float DirectionX() const { return _directionX; }

    void onStart() override;

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 3.0f; }
    float SteerX() override { return Dash(_speedX, _directionX, MinimumSpeed, DecelerationSpeed); }
    void MiddleBand() override;
    void DisableGunMounts() override;

  private:
    float _speedX = 0;
    float _directionX = 0;
    engine::Ref<Cannon> _frontCannon;
};

} // namespace game
