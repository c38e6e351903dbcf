#pragma once

#include "bosses/GroundBossController.h"

namespace game {

// The second ground boss: six turrets and two guns of its own. Its missiles open up at the top
// of its patrol once both back turrets are down, its main gun in the middle once the middle
// and front turrets are down.
class GroundBoss2Controller : public GroundBossController {
  public:
    static constexpr float SpeedYValue = 0.5f;

    GroundBoss2Controller() : GroundBossController("GroundBoss2") {}

    void onStart() override;

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 3.5f; }
    void TopBand() override;
    void MiddleBand() override;
    void DisableGunMounts() override;

  private:
    engine::Ref<Cannon> _missileCannon;
};

} // namespace game
