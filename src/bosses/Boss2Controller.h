#pragma once

#include "bosses/SkyBossController.h"

namespace game {

// The second sky boss: dashes sideways at the helicopter, missiles at the top of its patrol
// and a seven-way fan from its front gun in the middle.
class Boss2Controller : public SkyBossController {
  public:
    static constexpr float MinimumSpeed = 3;
    static constexpr float DecelerationSpeed = 1;
    static constexpr float SpeedYValue = 0.5f;

    Boss2Controller() : SkyBossController("Boss2") {}

    float SpeedX() const { return _speedX; }
    float DirectionX() const { return _directionX; }

    void onStart() override;

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 3.5f; }
    float SteerX() override { return Dash(_speedX, _directionX, MinimumSpeed, DecelerationSpeed); }
    void TopBand() override;
    void MiddleBand() override;
    void DisableGunMounts() override;

  private:
    float _speedX = 0;
    float _directionX = 0;
    engine::Ref<Cannon> _frontCannon;
    engine::Ref<Cannon> _missileCannon;
};

} // namespace game
