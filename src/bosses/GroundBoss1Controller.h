#pragma once

#include "bosses/GroundBossController.h"

namespace game {

// The first ground boss: four turrets; its main gun stays silent until both front turrets are
// down, and fires faster once the back ones are down too.
class GroundBoss1Controller : public GroundBossController {
  public:
    static constexpr float SpeedYValue = 0.5f;
    static constexpr float FrontDownCooldown = 5;
    static constexpr float AllDownCooldown = 3;

    GroundBoss1Controller() : GroundBossController("GroundBoss1") {}

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 3.5f; }
    void TopBand() override;
    void MiddleBand() override;
};

} // namespace game
