#pragma once

#include "bosses/SkyBossController.h"

namespace game {

// The third sky boss: follows the helicopter loosely, a five-way spread straight down at the
// top of its patrol, aimed bursts from the front in the middle and from the back at the bottom.
class Boss3Controller : public SkyBossController {
  public:
    static constexpr float SpeedX = 1;
    static constexpr float SpeedYValue = 0.5f;
    static constexpr float DeadZone = 1.5f;

    Boss3Controller() : SkyBossController("Boss3") {}

    float DirectionX() const { return _directionX; }

    void onStart() override;

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 3.5f; }
    float SteerX() override { return Follow(_directionX, DeadZone, SpeedX); }
    void TopBand() override;
    void MiddleBand() override;
    void BottomBand() override;
    void DisableGunMounts() override;

  private:
    float _directionX = 0;
    engine::Ref<Cannon> _frontCannon;
    engine::Ref<Cannon> _backCannon;
};

} // namespace game
