#pragma once

#include "bosses/SkyBossController.h"

namespace game {

// The first sky boss: follows the helicopter, rings from its back gun at the top and the
// bottom of its patrol, missiles at the top and aimed bursts from two guns in the middle.
class Boss1Controller : public SkyBossController {
  public:
    static constexpr float SpeedX = 1;
    static constexpr float SpeedYValue = 0.5f;
    static constexpr float DeadZone = 1;

    Boss1Controller() : SkyBossController("Boss1") {}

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
    engine::Ref<Cannon> _backCannon;
    engine::Ref<Cannon> _frontCannon;
    engine::Ref<Cannon> _middleCannon;
    engine::Ref<Cannon> _missileCannon;
};

} // namespace game
